#include "engine/scene/Scale9Sprite.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

#include "engine/base/HandOut.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TriangleList.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {
namespace {

// Three spans along one axis: the fixed caps and the stretched middle.
struct Spans {
    float first, middle, last;
};

Spans sourceSpans(float length, float insetStart, float insetLength) {
    // Decided per axis, and only when both values are zero or less. A start of 10 with no length
    // on an area of 30 keeps its caps and gives 10, 0, 20.
    if (insetLength <= 0 && insetStart <= 0) return {length / 3, length / 3, length / 3};
    // The clamps keep the spans from going negative and their sum equal to length: 30 with a start
    // of 20 and a length of 15 gives 20, 10, 0.
    const float first = std::clamp(insetStart, 0.f, length);
    const float middle = std::clamp(insetLength, 0.f, length - first);
    return {first, middle, length - first - middle};
}

Spans targetSpans(const Spans& source, float length) {
    const float caps = source.first + source.last;
    if (caps <= length) return {source.first, length - caps, source.last};
    // Caps of 30 and 10 in a length of 20 shrink by 0.5 to 15 and 5, and the middle vanishes.
    const float shrink = caps > 0 ? length / caps : 0;
    return {source.first * shrink, 0, source.last * shrink};
}

std::array<float, 4> edges(float start, const Spans& spans) {
    return {start, start + spans.first, start + spans.first + spans.middle,
            start + spans.first + spans.middle + spans.last};
}

// The texel span of patch `index` (0, 1, 2). The stretched middle keeps half a texel away from the
// caps, so that filtering does not smear the caps' colours across it.
std::pair<float, float> texelSpan(const std::array<float, 4>& e, std::size_t index) {
    // A middle of one texel or less keeps its full span, as taking half a texel off both ends
    // would leave nothing or reverse it. A middle from 10 to 20 samples 10.5 to 19.5.
    if (index == 1 && e[2] - e[1] > 1) return {e[1] + 0.5f, e[2] - 0.5f};
    return {e[index], e[index + 1]};
}

}  // namespace

Scale9Sprite::Scale9Sprite() { _anchorPoint = Vec2(0.5f, 0.5f); }

Scale9Sprite* Scale9Sprite::create() { return handOut(new (std::nothrow) Scale9Sprite(), &Scale9Sprite::init); }

Scale9Sprite* Scale9Sprite::create(const std::string& file) { return create(Rect(), file); }

Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& file) {
    return create(file, Rect(), capInsets);
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& area, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    if (!texture) return nullptr;
    return handOut(new (std::nothrow) Scale9Sprite(), &Scale9Sprite::initWithTexture, texture, area, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return nullptr;
    return handOut(new (std::nothrow) Scale9Sprite(), &Scale9Sprite::initWithTexture, frame->getTexture(),
                   frame->getRect(), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSprite(Sprite* source, const Rect& area, const Rect& capInsets) {
    if (!source || !source->getTexture()) return nullptr;
    return handOut(new (std::nothrow) Scale9Sprite(), &Scale9Sprite::initWithSprite, source, area, capInsets);
}

bool Scale9Sprite::init() { return initWithTexture(nullptr, Rect(), Rect()); }

bool Scale9Sprite::initWithTexture(Texture2D* texture, const Rect& area, const Rect& capInsets) {
    if (!Node::init()) return false;
    _texture = texture;
    const bool whole = area.size.width <= 0 || area.size.height <= 0;
    // An area without extent in either direction becomes the whole texture; with no texture it is
    // stored as given.
    _area = whole && texture ? Rect(Vec2(), texture->getContentSize()) : area;
    _capInsets = capInsets;
    setContentSize(_area.size);
    return true;
}

bool Scale9Sprite::initWithSprite(Sprite* sprite, const Rect& area, const Rect& capInsets) {
    if (!sprite) return false;
    // The empty area must be resolved here, because initWithTexture would replace it with the
    // whole texture rather than the sprite's rectangle.
    const bool whole = area.size.width <= 0 || area.size.height <= 0;
    return initWithTexture(sprite->getTexture(), whole ? sprite->getTextureRect() : area, capInsets);
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // Past this check both area lengths are positive, which the clamps in sourceSpans rely on.
    if (!_texture || _area.size.width <= 0 || _area.size.height <= 0) return;
    if (_contentSize.width <= 0 || _contentSize.height <= 0) return;

    const Spans sourceX = sourceSpans(_area.size.width, _capInsets.getMinX(), _capInsets.size.width);
    const Spans sourceY = sourceSpans(_area.size.height, _capInsets.getMinY(), _capInsets.size.height);  // top down
    const auto texelX = edges(_area.getMinX(), sourceX);
    const auto texelY = edges(_area.getMinY(), sourceY);
    const auto localX = edges(0, targetSpans(sourceX, _contentSize.width));
    // Node space is y up: the texture's top cap is the top row of quads.
    const Spans rows = targetSpans(sourceY, _contentSize.height);
    // Runs downwards from the content height: a height of 100 with rows of 20, 60 and 20 gives
    // 100, 80, 20, 0. That is why a patch's height below is the upper edge minus the lower one.
    const std::array<float, 4> localY{_contentSize.height, _contentSize.height - rows.first,
                                      _contentSize.height - rows.first - rows.middle, 0};

    const Size texels = _texture->getContentSize();
    const Color4B color = displayedColor4B(_displayedColor, _displayedOpacity);
    TriangleList patches;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const float width = localX[column + 1] - localX[column];
            const float height = localY[row] - localY[row + 1];
            // Drops patches without extent, such as the middle row or column when the caps fill
            // the whole length.
            if (width <= 0 || height <= 0) continue;
            const auto [u0, u1] = texelSpan(texelX, column);
            const auto [v0, v1] = texelSpan(texelY, row);
            const UvRect uv{u0 / texels.width, v0 / texels.height, u1 / texels.width, v1 / texels.height};
            patches.addQuad(nodeToWorld, Rect(localX[column], localY[row + 1], width, height), uv, color);
        }
    }
    patches.submit(renderer, _texture.get(), _blend);
}

}  // namespace engine
