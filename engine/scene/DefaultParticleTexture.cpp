#include "engine/scene/DefaultParticleTexture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {
namespace {

constexpr int kSize = 32;

Texture2D* makeSoftDot() {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSize) * kSize * 4);
    const float centre = (kSize - 1) / 2.0f;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float distance = std::hypot(x - centre, y - centre) / (kSize / 2.0f);
            // Smoothstep from the rim inwards: opaque core, feathered edge, transparent corners.
            const float t = std::clamp(1.0f - distance, 0.0f, 1.0f);
            const float alpha = t * t * (3.0f - 2.0f * t);
            std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * kSize + x) * 4];
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
        }
    }
    Texture2D* texture = Texture2D::createWithRGBA(kSize, kSize, std::move(pixels));
    // Kept for good: the texture outlives every emitter and the backends' shutdown order.
    texture->retain();
    texture->setKey("/engine/default-particle");
    return texture;
}

}  // namespace

Texture2D* getDefaultParticleTexture() {
    static Texture2D* const texture = makeSoftDot();
    return texture;
}

}  // namespace engine
