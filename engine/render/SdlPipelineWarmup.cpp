#include "engine/render/SdlPipelineWarmup.h"

#include <SDL.h>

#include <array>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr std::array kBlendModes{SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD};
// Up to three texels a side: two is a power of two, three is not.
constexpr std::array<std::pair<int, int>, 4> kTextureSizes{{{2, 2}, {3, 2}, {2, 3}, {3, 3}}};
// Enough for the driver's path for long vertex lists (batches of 40 quads took it, of 20 not).
constexpr int kTurnedQuads = 256;

struct WarmupQuads {
    std::vector<SDL_Vertex> corners;
    std::vector<int> indices;
};

// Quads as the engine draws sprites (indexed, four corners): one upright, then many turned ones
// in a few pixels, since drivers rasterise upright rectangles and long lists on paths of their own.
WarmupQuads makeWarmupQuads() {
    const SDL_Color white{255, 255, 255, 255};
    WarmupQuads quads;
    quads.corners = {{{0, 0}, white, {0, 0}}, {{1, 0}, white, {1, 0}}, {{1, 1}, white, {1, 1}}, {{0, 1}, white, {0, 1}}};
    for (int i = 0; i < kTurnedQuads; ++i) {
        const float x = static_cast<float>(i % 4), y = static_cast<float>(i / 4 % 4);
        quads.corners.insert(quads.corners.end(), {{{x + 1, y}, white, {0, 0}},
                                                   {{x + 2, y + 1}, white, {1, 0}},
                                                   {{x + 1, y + 2}, white, {1, 1}},
                                                   {{x, y + 1}, white, {0, 1}}});
    }
    for (int first = 0; first < static_cast<int>(quads.corners.size()); first += 4) {
        for (int corner : {0, 1, 2, 0, 2, 3}) quads.indices.push_back(first + corner);
    }
    return quads;
}

void draw(SDL_Renderer* renderer, SDL_Texture* texture, const WarmupQuads& quads) {
    SDL_RenderGeometry(renderer, texture, quads.corners.data(), static_cast<int>(quads.corners.size()),
                       quads.indices.data(), static_cast<int>(quads.indices.size()));
}

}  // namespace

void warmSdlPipelines(SDL_Renderer* renderer) {
    const WarmupQuads quads = makeWarmupQuads();
    for (SDL_BlendMode blend : kBlendModes) {
        SDL_SetRenderDrawBlendMode(renderer, blend);
        draw(renderer, nullptr, quads);
    }
    // Drivers key their pipelines on whether each side of a texture is a power of two as well.
    for (const auto& [width, height] : kTextureSizes) {
        // Made as the texture store makes the engine's textures, so the sampling state matches too.
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!texture) continue;
        const std::array<Uint32, 9> pixels{~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
        SDL_UpdateTexture(texture, nullptr, pixels.data(), width * static_cast<int>(sizeof(Uint32)));
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        for (SDL_BlendMode blend : kBlendModes) {
            SDL_SetTextureBlendMode(texture, blend);
            draw(renderer, texture, quads);
        }
        // Destroying a texture a queued draw uses makes SDL submit the queue first.
        SDL_DestroyTexture(texture);
    }
}

}  // namespace engine
