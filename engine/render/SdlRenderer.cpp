/*
 * Draws the engine's triangles through SDL into a frame texture, which endFrame fits into the
 * window when there is one to present to. drawTriangles converts design coordinates to frame
 * pixels and gathers them in one batch; flush submits it when the texture or blend changes, before
 * each stencil step, at the end of the frame and before a readback. Drawing and stencil calls take
 * effect only between beginFrame and endFrame, and only if the frame texture could be made. SDL's
 * software rasteriser gets its geometry rearranged on a path of its own.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/math/Letterbox.h"
#include "engine/render/SdlMaskStack.h"
#include "engine/render/SdlPipelineWarmup.h"
#include "engine/render/SdlTextureStore.h"
#include "engine/render/SoftwareRectangleCopy.h"
#include "engine/render/SoftwareTriangleSplit.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureLimits.h"

namespace engine {
namespace {

// Alpha blending of opaque pixels is a plain copy: skipping the blend saves reading the target.
SDL_BlendMode toSdlBlend(BlendMode blend, const Texture2D* texture, std::span<const Vertex> vertices) {
    if (blend == BlendMode::Additive) return SDL_BLENDMODE_ADD;
    if (texture && !texture->isOpaque()) return SDL_BLENDMODE_BLEND;
    // Here the texture is opaque or absent, so vertex alpha alone decides: a single corner at 254
    // is enough to need blending.
    const bool opaque = std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.color.a == 255; });
    return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// About the pixels of one full-screen backdrop: uploading them costs a few milliseconds on a
// software GL driver, well inside a frame.
constexpr std::size_t kAheadUploadPixelsPerFrame = 1 << 20;

// Rounds to the nearest pixel but never below one, since a texture without pixels can't be made:
// 719.6 gives 720 and 0 gives 1.
int toPixels(float length) { return std::max(1, static_cast<int>(std::lround(length))); }

// One bad index rejects the whole draw: with 4 vertices, 3 passes and 4 does not. The conversion
// code relies on this and looks vertices up without another check.
bool indicesAreValid(std::span<const std::uint16_t> indices, std::size_t vertexCount) {
    for (std::uint16_t index : indices) {
        if (index >= vertexCount) return false;
    }
    return true;
}

}  // namespace

// Geometry waiting to be submitted, all of it under one texture and blend mode. Indices are ints
// because a batch joins many draws, whose own 16-bit indices are shifted to their place in it.
struct SdlRenderer::Batch {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<SDL_Vertex> converted;  // the software path's draw call in frame pixels
};

// Owns both the renderer and the surface from here on. Without `presents`, endFrame leaves the
// picture in the frame texture and shows it nowhere.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface, const Size& frameSize, bool presents)
    : _renderer(renderer),
      _surface(ownedSurface),
      _presents(presents),
      _frameSize(frameSize),
      _textures(std::make_unique<SdlTextureStore>(renderer)),
      _masks(std::make_unique<SdlMaskStack>(renderer)),
      _batch(std::make_unique<Batch>()) {
    SDL_RendererInfo info;
    const bool known = SDL_GetRendererInfo(renderer, &info) == 0;
    _softwareRasteriser = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (known) TextureLimits::setMaxSide(std::min(info.max_texture_width, info.max_texture_height));
}

// The order matters: textures go before the renderer that made them, as destroying a renderer
// frees its textures too, and the renderer goes before the surface it draws on.
SdlRenderer::~SdlRenderer() {
    _textures.reset();
    _masks.reset();
    if (_frame) SDL_DestroyTexture(_frame);
    SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window, const Size& frameSize) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        log("Renderer: no accelerated renderer (%s); using software", SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer) {
        log("Renderer: can't make a renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> result(new SdlRenderer(renderer, nullptr, frameSize, true));
    log("Renderer: %s", result->getDriverName().c_str());
    return result;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(const Size& frameSize) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, toPixels(frameSize.width), toPixels(frameSize.height), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        log("Renderer: can't make an offscreen renderer: %s", SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface, frameSize, false));
}

std::string SdlRenderer::getDriverName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(_renderer, &info) == 0 && info.name ? info.name : "";
}

std::size_t SdlRenderer::getUploadedTextureCount() const { return _textures->size(); }

Size SdlRenderer::getFrameSize() const { return _frameSize; }

void SdlRenderer::setFrameSize(const Size& size) { _frameSize = size; }

// Remakes the frame only when its size in whole pixels changes, so a size given to setFrameSize
// takes effect at the next beginFrame. After a failure `_frame` is null and the next frame tries
// again.
bool SdlRenderer::ensureFrameTarget() {
    const int width = toPixels(_frameSize.width), height = toPixels(_frameSize.height);
    if (_frame && width == _frameWidth && height == _frameHeight) return true;
    if (_frame) SDL_DestroyTexture(_frame);
    _frame = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!_frame) {
        log("Renderer: can't make a %d x %d frame: %s", width, height, SDL_GetError());
        return false;
    }
    SDL_SetTextureScaleMode(_frame, SDL_ScaleModeLinear);
    _frameWidth = width;
    _frameHeight = height;
    // The stencil targets have the size of the frame, so the old ones are dropped with it.
    _masks->setFrameSize(width, height);
    return true;
}

SDL_Texture* SdlRenderer::currentTarget() const { return SDL_GetRenderTarget(_renderer); }

void SdlRenderer::uploadAhead(Texture2D& texture) { _aheadUploads.emplace_back(&texture); }

void SdlRenderer::uploadSomeAhead() {
    std::size_t pixels = 0;
    // The budget is tested before each upload, so the last one may overshoot it and a texture
    // larger than the whole budget still gets through. Two textures of 1024 x 512 use up exactly 1
    // << 20 pixels, and a third waits for the next frame.
    while (!_aheadUploads.empty() && pixels < kAheadUploadPixelsPerFrame) {
        Texture2D& texture = *_aheadUploads.front();
        _textures->get(texture);
        pixels += static_cast<std::size_t>(texture.getPixelsWide()) * static_cast<std::size_t>(texture.getPixelsHigh());
        _aheadUploads.pop_front();
    }
}

void SdlRenderer::beginFrame(const Color4B& clearColor) {
    _textures->releaseDead();
    uploadSomeAhead();
    _inFrame = ensureFrameTarget();
    // Without a target the frame is skipped: draws and stencil calls return at once, and so does
    // endFrame.
    if (!_inFrame) return;
    SDL_SetRenderTarget(_renderer, _frame);
    // Runs once, into the frame just before it is cleared, so the warm-up draws are wiped before
    // anyone sees them.
    if (!_pipelinesWarm && !_softwareRasteriser) warmSdlPipelines(_renderer);
    _pipelinesWarm = true;
    // The frame stays opaque: the stencil compositing relies on it.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, clearColor.r, clearColor.g, clearColor.b, 255);
    SDL_RenderClear(_renderer);
}

void SdlRenderer::endFrame() {
    if (!_inFrame) return;
    flush();
    if (!_masks->empty()) {
        log("Renderer: a stencil was left open at the end of the frame");
        _masks->reset();
    }
    _inFrame = false;
    if (!_presents) return;
    SDL_SetRenderTarget(_renderer, nullptr);
    // The whole window is cleared first, so whatever the fitted frame leaves free shows as black
    // bars rather than old pixels.
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    SDL_SetTextureBlendMode(_frame, SDL_BLENDMODE_NONE);
    const SDL_Rect shown = windowFrameRect();
    SDL_RenderCopy(_renderer, _frame, nullptr, &shown);
    SDL_RenderPresent(_renderer);
}

SDL_Rect SdlRenderer::windowFrameRect() const {
    int width = 0, height = 0;
    // In drawable pixels, which a high-density display has more of than window units.
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    const Rect fitted = letterboxRect(Size(static_cast<float>(_frameWidth), static_cast<float>(_frameHeight)),
                                  Size(static_cast<float>(width), static_cast<float>(height)));
    // The edges are rounded and then subtracted, so the far edge stays true: 10.4 and 20.6 become
    // 10 and 21, a width of 11, where rounding the width of 10.2 would end a pixel short.
    const auto left = static_cast<int>(std::lround(fitted.getMinX())), top = static_cast<int>(std::lround(fitted.getMinY()));
    return {left, top, static_cast<int>(std::lround(fitted.getMaxX())) - left,
            static_cast<int>(std::lround(fitted.getMaxY())) - top};
}

void SdlRenderer::drawTriangles(Texture2D* texture, BlendMode blend, std::span<const Vertex> vertices,
                                std::span<const std::uint16_t> indices) {
    using DrawMode = SdlMaskStack::DrawMode;
    if (!_inFrame || indices.size() < 3 || !indicesAreValid(indices, vertices.size())) return;
    // An empty clip hides the draw, and has to be caught here because applyClip widens a clip to
    // at least one pixel.
    if (const std::optional<Rect> clip = getClipRect(); clip && (clip->size.width <= 0 || clip->size.height <= 0)) return;
    const DrawMode mode = _masks->drawMode();
    if (mode == DrawMode::Discard) return;

    SDL_Texture* sdlTexture = nullptr;
    if (texture && mode != DrawMode::Coverage) {
        sdlTexture = _textures->get(*texture);
        if (!sdlTexture) return;
    }
    // While a stencil is drawn the caller's blend mode does not apply: coverage is blended, so a
    // transparent pixel does not erase coverage already drawn beneath it.
    const SDL_BlendMode sdlBlend = mode == DrawMode::Normal ? toSdlBlend(blend, texture, vertices) : SDL_BLENDMODE_BLEND;
    if (sdlTexture != _batch->texture || sdlBlend != _batch->blend) {
        flush();
        _batch->texture = sdlTexture;
        _batch->blend = sdlBlend;
    }

    const Size design = designInUse();
    const float scaleX = designScale().x, scaleY = designScale().y;
    // One or two trailing indices are dropped: 8 indices draw two triangles from the first 6.
    const std::size_t whole = indices.size() - indices.size() % 3;
    const auto toSdl = [&](const Vertex& v) {
        SDL_Color color{v.color.r, v.color.g, v.color.b, v.color.a};
        if (mode == DrawMode::Coverage) color = {255, 255, 255, 255};
        if (mode == DrawMode::AlphaCoverage) color = {255, 255, 255, v.color.a};
        // Design y grows upwards and SDL's downwards. With a design 1200 high on a frame of 600
        // rows, scaleY is 0.5 and y = 1000 lands on row 100.
        return SDL_Vertex{{v.position.x * scaleX, (design.height - v.position.y) * scaleY}, color,
                          {v.texCoord.x, v.texCoord.y}};
    };
    if (mode != DrawMode::Normal) coverStencilArea(vertices, scaleX, scaleY, design.height);
    if (_softwareRasteriser) {
        _batch->converted.clear();
        for (const Vertex& v : vertices) _batch->converted.push_back(toSdl(v));
        appendForSoftware(indices.first(whole), sdlTexture ? texture : nullptr);
        return;
    }
    // A call's indices count from its own first vertex, so they are shifted past the vertices
    // already batched: with 8 there, index 2 becomes 10.
    const int base = static_cast<int>(_batch->vertices.size());
    for (const Vertex& v : vertices) _batch->vertices.push_back(toSdl(v));
    for (std::size_t i = 0; i < whole; ++i) _batch->indices.push_back(base + indices[i]);
}

// Walks the triangles in order. A pair that forms a rectangle is added with four shared corners;
// the others collect from `loneStart` on until the next rectangle or the end. A null `texture`
// means a plain colour draw, whose lone triangles are not split.
void SdlRenderer::appendForSoftware(std::span<const std::uint16_t> indices, Texture2D* texture) {
    Batch& batch = *_batch;
    const std::span<const SDL_Vertex> converted = batch.converted;
    std::size_t loneStart = batch.vertices.size();
    // Lone triangles keep three vertices of their own: sharing none, SDL never takes two of them
    // for a rectangle, and large ones can be cut without cracks.
    const auto endLoneTriangles = [&] {
        // Splitting works on the vertices from `loneStart` on, so their indices are written only
        // afterwards, one for each vertex.
        if (texture) splitForSoftwareRasteriser(batch.vertices, loneStart, texture->getPixelsWide(), texture->getPixelsHigh());
        for (std::size_t i = loneStart; i < batch.vertices.size(); ++i) batch.indices.push_back(static_cast<int>(i));
        loneStart = batch.vertices.size();
    };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::array<int, 3> first{indices[i], indices[i + 1], indices[i + 2]};
        if (i + 5 < indices.size()) {
            const std::array<int, 3> second{indices[i + 3], indices[i + 4], indices[i + 5]};
            if (const auto corners = softwareRectangleCorners(converted, first, second, texture != nullptr, batch.blend)) {
                // Lone triangles that came earlier are finished first, which keeps the drawing
                // order where they overlap the rectangle.
                endLoneTriangles();
                appendRectangle(*corners);
                loneStart = batch.vertices.size();
                // With the loop's own step this passes both triangles. When no rectangle is found
                // only the first is consumed, so the second can still pair with the one after it.
                i += 3;
                continue;
            }
        }
        for (int index : first) batch.vertices.push_back(converted[static_cast<std::size_t>(index)]);
    }
    endLoneTriangles();
}

void SdlRenderer::appendRectangle(const std::array<int, 4>& corners) {
    Batch& batch = *_batch;
    const int base = static_cast<int>(batch.vertices.size());
    // SDL turns the rectangle's origin and size into whole pixels separately, so two rectangles
    // sharing an edge could leave a pixel's gap between them (seams across nine-patches): with
    // corners on whole pixels a shared edge lands on one pixel boundary.
    for (int index : corners) {
        SDL_Vertex corner = batch.converted[static_cast<std::size_t>(index)];
        corner.position = {std::round(corner.position.x), std::round(corner.position.y)};
        batch.vertices.push_back(corner);
    }
    for (int corner : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(base + corner);
}

// Uses the same flip and scale as drawTriangles. The bounds take in every vertex of the call, even
// one that no index uses, so the area may come out larger than what is drawn but not smaller.
void SdlRenderer::coverStencilArea(std::span<const Vertex> vertices, float scaleX, float scaleY, float designHeight) {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Vertex& v : vertices) {
        const float x = v.position.x * scaleX, y = (designHeight - v.position.y) * scaleY;
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    _masks->coverStencilArea(minX, minY, maxX, maxY);
}

// A design size without area falls back to the frame size, which keeps designScale from dividing
// by a zero design width or height.
Size SdlRenderer::designInUse() const {
    return _designSize.width > 0 && _designSize.height > 0 ? _designSize : _frameSize;
}

// Taken from the frame texture's whole-pixel size, each axis for itself: a design 720 wide on a
// frame of 1080 pixels gives 1.5.
Vec2 SdlRenderer::designScale() const {
    const Size design = designInUse();
    return {static_cast<float>(_frameWidth) / design.width, static_cast<float>(_frameHeight) / design.height};
}

void SdlRenderer::applyClip(bool on) {
    const std::optional<Rect> clip = getClipRect();
    if (!clip) return;
    if (!on) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    // Design y grows upwards, frame rows downwards.
    const Vec2 scale = designScale();
    const float designHeight = designInUse().height;
    const auto left = static_cast<int>(std::lround(clip->getMinX() * scale.x));
    const auto right = static_cast<int>(std::lround(clip->getMaxX() * scale.x));
    const auto top = static_cast<int>(std::lround((designHeight - clip->getMaxY()) * scale.y));
    const auto bottom = static_cast<int>(std::lround((designHeight - clip->getMinY()) * scale.y));
    // A thin clip must not vanish through rounding: edges at 10.1 and 10.4 both round to 10 and
    // still leave a column one pixel wide.
    const SDL_Rect pixels{left, top, std::max(1, right - left), std::max(1, bottom - top)};
    SDL_RenderSetClipRect(_renderer, &pixels);
}

void SdlRenderer::flush() {
    Batch& batch = *_batch;
    if (!batch.indices.empty()) {
        if (batch.texture) {
            SDL_SetTextureBlendMode(batch.texture, batch.blend);
        } else {
            SDL_SetRenderDrawBlendMode(_renderer, batch.blend);
        }
        // Switching targets (stencils) resets SDL's clip, so it is set for each draw alone.
        applyClip(true);
        SDL_RenderGeometry(_renderer, batch.texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                           batch.indices.data(), static_cast<int>(batch.indices.size()));
        applyClip(false);
        if (_drawListObserver) _drawListObserver->onGeometry(batch.texture, batch.blend, batch.vertices, batch.indices);
    }
    // Texture and blend stay set, so the next draw of the same kind carries on without another
    // flush.
    batch.vertices.clear();
    batch.indices.clear();
}

// Batched draws belong to the target and draw mode in force until now, so they are flushed before
// the mask stack switches either; the two calls below do the same.
void SdlRenderer::beginStencil(float alphaThreshold, bool inverted) {
    if (!_inFrame) return;
    flush();
    _masks->beginStencil(currentTarget(), alphaThreshold, inverted);
}

void SdlRenderer::beginMaskedContent() {
    if (!_inFrame) return;
    flush();
    _masks->beginContent();
}

void SdlRenderer::endStencil() {
    if (!_inFrame) return;
    flush();
    _masks->endStencil();
}

bool SdlRenderer::coversTransparentTexels() const { return _masks->drawMode() == SdlMaskStack::DrawMode::Coverage; }

std::optional<Image> SdlRenderer::readFrame() {
    if (!_frame) return std::nullopt;
    // Pending draws go to the current target before the switch to the frame. That target is put
    // back after the read, so a readback in mid-frame does not redirect later draws.
    flush();
    SDL_Texture* previous = currentTarget();
    SDL_SetRenderTarget(_renderer, _frame);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(_frameWidth) * static_cast<std::size_t>(_frameHeight) * 4);
    const int status = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), _frameWidth * 4);
    SDL_SetRenderTarget(_renderer, previous);
    if (status != 0) {
        log("Renderer: can't read the frame back: %s", SDL_GetError());
        return std::nullopt;
    }
    // The frame is opaque; readers get it so even where a driver leaves alpha undefined.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return Image(_frameWidth, _frameHeight, std::move(pixels));
}

}  // namespace engine
