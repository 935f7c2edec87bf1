#include "engine/render/SdlPipelineWarmup.h"

#include <SDL.h>

#include <array>

namespace engine {
namespace {

constexpr std::array kBlendModes{SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD};

// A one-pixel quad, drawn as the engine draws sprites: indexed, four corners.
void drawPixelQuad(SDL_Renderer* renderer, SDL_Texture* texture) {
    const SDL_Color white{255, 255, 255, 255};
    const std::array<SDL_Vertex, 4> corners{{{{0, 0}, white, {0, 0}},
                                             {{1, 0}, white, {1, 0}},
                                             {{1, 1}, white, {1, 1}},
                                             {{0, 1}, white, {0, 1}}}};
    const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, corners.data(), static_cast<int>(corners.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

}  // namespace

void warmSdlPipelines(SDL_Renderer* renderer) {
    // Made as the texture store makes the engine's textures, so the sampling state matches too.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 2, 2);
    if (texture) {
        const std::array<Uint32, 4> pixels{~0u, ~0u, ~0u, ~0u};
        SDL_UpdateTexture(texture, nullptr, pixels.data(), 2 * sizeof(Uint32));
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    for (SDL_BlendMode blend : kBlendModes) {
        if (texture) {
            SDL_SetTextureBlendMode(texture, blend);
            drawPixelQuad(renderer, texture);
        }
        SDL_SetRenderDrawBlendMode(renderer, blend);
        drawPixelQuad(renderer, nullptr);
    }
    // Destroying a texture a queued draw uses makes SDL submit the queue first.
    if (texture) SDL_DestroyTexture(texture);
}

}  // namespace engine
