/*
 * Clips drawing to stencil shapes by sending it to offscreen textures and compositing the result.
 * beginStencil pushes a level and switches to its mask, beginContent turns the mask into two
 * multipliers and switches to the content texture, and endStencil merges the content into the
 * target the level saved. In between, drawMode tells the caller how to draw, and coverStencilArea
 * has to report the covered area, or a stencil that is not inverted shows nothing. Pending draws
 * have to be submitted before each of these switches.
 */
#include "engine/render/SdlMaskStack.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFFu;  // ARGB8888
constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;

SDL_Texture* makeTexture(SDL_Renderer* renderer, int access, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height);
    if (!texture) log("Renderer: can't make a %d x %d mask texture: %s", width, height, SDL_GetError());
    return texture;
}

// The blend mode is stored in the texture, and content textures are copied with different modes,
// so it is set before each copy. One rectangle serves source and destination because the textures
// share the frame's size.
void copyWithBlend(SDL_Renderer* renderer, SDL_Texture* source, SDL_BlendMode blend, const SDL_Rect& region) {
    SDL_SetTextureBlendMode(source, blend);
    SDL_RenderCopy(renderer, source, &region, &region);
}

// Starting bounds beyond real coordinates: the first covered area replaces them, and minX > maxX
// still holds if nothing was drawn.
constexpr float kNothing = 1e30f;

}  // namespace

SdlMaskStack::SdlMaskStack(SDL_Renderer* renderer) : _renderer(renderer) {}

SdlMaskStack::~SdlMaskStack() { releasePool(); }

void SdlMaskStack::setFrameSize(int width, int height) {
    if (width == _width && height == _height) return;
    releasePool();
    _width = width;
    _height = height;
}

void SdlMaskStack::releasePool() {
    for (Targets& targets : _pool) {
        for (SDL_Texture* texture : {targets.mask, targets.content, targets.keep, targets.drop}) {
            if (texture) SDL_DestroyTexture(texture);
        }
    }
    _pool.clear();
}

SdlMaskStack::Targets& SdlMaskStack::targetsFor(std::size_t depth) {
    if (_pool.size() <= depth) _pool.resize(depth + 1);
    Targets& targets = _pool[depth];
    if (!targets.mask) {
        targets.mask = makeTexture(_renderer, SDL_TEXTUREACCESS_TARGET, _width, _height);
        targets.content = makeTexture(_renderer, SDL_TEXTUREACCESS_TARGET, _width, _height);
        targets.keep = makeTexture(_renderer, SDL_TEXTUREACCESS_STREAMING, _width, _height);
        targets.drop = makeTexture(_renderer, SDL_TEXTUREACCESS_STREAMING, _width, _height);
    }
    return targets;
}

// Searches from the innermost level for the one that governs drawing now; null means that drawing
// is not part of a stencil or masked content.
const SdlMaskStack::Level* SdlMaskStack::decidingLevel() const {
    // A passthrough level in its content phase draws wherever the level below it draws.
    for (auto it = _levels.rbegin(); it != _levels.rend(); ++it) {
        if (!it->passthrough || it->phase == Phase::Stencil) return &*it;
    }
    return nullptr;
}

SdlMaskStack::DrawMode SdlMaskStack::drawMode() const {
    const Level* level = decidingLevel();
    if (!level || level->phase == Phase::Content) return DrawMode::Normal;
    // A passthrough stencil must neither add its shape to an outer mask nor appear as visible
    // geometry when its textures could not be made.
    if (level->passthrough) return DrawMode::Discard;
    return level->threshold >= 1.0f ? DrawMode::Coverage : DrawMode::AlphaCoverage;
}

SdlMaskStack::Level* SdlMaskStack::stencilLevel() {
    const Level* level = decidingLevel();
    // For passthrough content inside another's stencil this is the outer level, so that content
    // widens the outer level's area.
    return level && level->phase == Phase::Stencil && !level->passthrough ? const_cast<Level*>(level) : nullptr;
}

void SdlMaskStack::coverStencilArea(float minX, float minY, float maxX, float maxY) {
    if (Level* level = stencilLevel()) {
        level->minX = std::min(level->minX, minX);
        level->minY = std::min(level->minY, minY);
        level->maxX = std::max(level->maxX, maxX);
        level->maxY = std::max(level->maxY, maxY);
    }
}

SDL_Rect SdlMaskStack::regionOf(const Level& level) const {
    // Inverted content shows where no stencil triangle lies, which can be anywhere in the frame.
    if (level.inverted) return {0, 0, _width, _height};
    if (level.minX > level.maxX) return {0, 0, 0, 0};
    // Rounds outwards so partly covered pixels count: x from 10.3 to 20.1 gives left 10, right 21,
    // width 11.
    const int left = std::clamp(static_cast<int>(std::floor(level.minX)), 0, _width);
    const int top = std::clamp(static_cast<int>(std::floor(level.minY)), 0, _height);
    const int right = std::clamp(static_cast<int>(std::ceil(level.maxX)), 0, _width);
    const int bottom = std::clamp(static_cast<int>(std::ceil(level.maxY)), 0, _height);
    return {left, top, right - left, bottom - top};
}

float SdlMaskStack::alphaThreshold() const {
    const Level* level = decidingLevel();
    return level ? level->threshold : 1.0f;
}

void SdlMaskStack::beginStencil(SDL_Texture* current, float alphaThreshold, bool inverted) {
    // A clipping node inside another's stencil adds its content to that stencil unmasked.
    const bool passthrough = drawMode() != DrawMode::Normal;
    _levels.push_back({alphaThreshold, inverted, passthrough, Phase::Stencil, current, kNothing, kNothing, -kNothing,
                       -kNothing, {0, 0, 0, 0}});
    if (passthrough) return;
    Targets& targets = targetsFor(_levels.size() - 1);
    if (!targets.mask || !targets.content || !targets.keep || !targets.drop) {
        _levels.back().passthrough = true;  // already logged; content then draws unmasked
        return;
    }
    SDL_SetRenderTarget(_renderer, targets.mask);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    // Alpha 0 is what splitMask reads as uncovered.
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
}

void SdlMaskStack::beginContent() {
    if (_levels.empty()) return;
    Level& level = _levels.back();
    level.phase = Phase::Content;
    if (level.passthrough) return;
    Targets& targets = targetsFor(_levels.size() - 1);
    level.region = regionOf(level);
    // Has to run before the target changes: splitMask reads back from the current target, which is
    // still the mask.
    splitMask(level, targets);
    SDL_SetRenderTarget(_renderer, targets.content);
    // Content blends over a copy of what lies beneath, so translucent pixels mix with the right
    // background. Outside the region the texture keeps old pixels, which endStencil does not copy.
    if (level.region.w > 0 && level.region.h > 0) copyWithBlend(_renderer, level.saved, SDL_BLENDMODE_NONE, level.region);
}

void SdlMaskStack::splitMask(const Level& level, Targets& targets) {
    const SDL_Rect& region = level.region;
    if (region.w <= 0 || region.h <= 0) return;
    const std::size_t count = static_cast<std::size_t>(region.w) * static_cast<std::size_t>(region.h);
    _maskPixels.resize(count);
    _keepPixels.resize(count);
    _dropPixels.resize(count);
    SDL_RenderReadPixels(_renderer, &region, SDL_PIXELFORMAT_ARGB8888, _maskPixels.data(), region.w * 4);
    // Without an alpha test any coverage counts; with one the alpha must exceed the threshold.
    const std::uint32_t minimum =
        level.threshold >= 1.0f ? 0u : static_cast<std::uint32_t>(std::max(0.0f, level.threshold) * 255.0f);
    for (std::size_t i = 0; i < count; ++i) {
        // A threshold of 0.5 gives 127 after truncation, so alpha 128 is covered and 127 is not.
        const bool covered = (_maskPixels[i] >> 24) > minimum;
        const bool shows = covered != level.inverted;
        _keepPixels[i] = shows ? kOpaqueWhite : kOpaqueBlack;
        _dropPixels[i] = shows ? kOpaqueBlack : kOpaqueWhite;
    }
    SDL_UpdateTexture(targets.keep, &region, _keepPixels.data(), region.w * 4);
    SDL_UpdateTexture(targets.drop, &region, _dropPixels.data(), region.w * 4);
}

void SdlMaskStack::endStencil() {
    if (_levels.empty()) return;
    const Level level = _levels.back();
    _levels.pop_back();
    // A passthrough level did not change the render target, so there is nothing to restore.
    if (level.passthrough) return;
    if (level.phase == Phase::Stencil) {  // no content was opened: nothing to show
        SDL_SetRenderTarget(_renderer, level.saved);
        return;
    }
    // After the pop the size equals the finished level's depth, the index its textures were made
    // under.
    Targets& targets = targetsFor(_levels.size());
    const SDL_Rect& region = level.region;
    if (region.w > 0 && region.h > 0) {
        SDL_SetRenderTarget(_renderer, targets.content);
        // With 200 in the content and 40 in the target, a shown pixel becomes 200 x 1 + 40 x 0 =
        // 200 and a hidden one 200 x 0 + 40 x 1 = 40. Both multiplications have to precede the
        // addition.
        copyWithBlend(_renderer, targets.keep, SDL_BLENDMODE_MOD, region);
        SDL_SetRenderTarget(_renderer, level.saved);
        copyWithBlend(_renderer, targets.drop, SDL_BLENDMODE_MOD, region);
        copyWithBlend(_renderer, targets.content, SDL_BLENDMODE_ADD, region);
    }
    SDL_SetRenderTarget(_renderer, level.saved);
}

void SdlMaskStack::reset() {
    if (_levels.empty()) return;
    // The first level saved the target in use before any stencil began; inner ones may have saved
    // a mask or content texture.
    SDL_SetRenderTarget(_renderer, _levels.front().saved);
    _levels.clear();
}

}  // namespace engine
