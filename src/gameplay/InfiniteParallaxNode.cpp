#include "gameplay/InfiniteParallaxNode.h"

#include <new>

#include "engine/base/HandOut.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "gameplay/PointObject.h"
#include "resources/MySprite.h"
#include "util/Util.h"

InfiniteParallaxNode* InfiniteParallaxNode::create() {
    return engine::handOut(new (std::nothrow) InfiniteParallaxNode(), &InfiniteParallaxNode::init);
}

engine::Sprite* InfiniteParallaxNode::addElement(int imageId, int tag, int zOrder, const engine::Vec2& ratio,
                                                 const engine::Vec2& offset, float scale, std::uint8_t opacity) {
    engine::Sprite* sprite = MySprite::create(imageId);
    // Set before the correction for the screen's proportions, because setScale writes both axes
    // and would overwrite an axis corrected earlier.
    sprite->setScale(scale);
    Util::reScaleSprite(sprite);
    sprite->setAnchorPoint({0, 0});
    sprite->setTag(tag);
    sprite->setOpacity(opacity);
    addChild(sprite, zOrder, ratio, offset);
    return sprite;
}

void InfiniteParallaxNode::update() {
    setPosition(getPositionX(), getPositionY() - kFallPerFrame);
    updatePosition();
}

void InfiniteParallaxNode::updatePosition() {
    const float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    // Children are visited in drawing order whether or not a frame was drawn, so a seed assigns
    // the same random x to the same rock in headless and drawn runs.
    sortAllChildren();
    bool wrapped = false;
    for (engine::Node* child : getChildren()) {
        const engine::Vec2 world = convertToWorldSpace(child->getPosition());
        // The drawn height: a rock scaled up must be wholly off screen before it wraps.
        const float height = child->getContentSize().height * child->getScaleY();
        if (world.y + height < kWrapMargin) {
            wrap(child, height, visibleHeight);
            wrapped = true;
        }
    }
    // Place the lifted children now rather than at the next draw, which a headless run never has.
    if (wrapped) updateParallaxPositions();
}

void InfiniteParallaxNode::wrap(engine::Node* child, float height, float visibleHeight) {
    const bool rock = child->getTag() >= kFirstRockTag && child->getTag() <= kLastRockTag;
    for (const auto& record : _parallaxChildren) {
        if (record->getChild() != child) continue;
        const engine::Vec2& old = record->getOffset();
        // Only rocks draw a number; a returning galaxy leaves the random sequence as it was.
        const float x = rock ? static_cast<float>(engine::randomInt(0, kRockMaxX)) : old.x;
        // With a visible height of 1200 and a child 100 high, an offset y of 300 becomes 1600.
        record->setOffset({x, old.y + visibleHeight + height});
    }
}

std::unique_ptr<engine::ParallaxChild> InfiniteParallaxNode::makeParallaxChild(const engine::Vec2& ratio,
                                                                               const engine::Vec2& offset,
                                                                               engine::Node* child) {
    return std::make_unique<PointObject>(ratio, offset, child);
}
