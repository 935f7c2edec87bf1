#pragma once
#include <cstdint>
#include <memory>

#include "engine/scene/ParallaxNode.h"

namespace engine {
class Sprite;
}

// The endless flight through space behind the menu and the play field: galaxies and rocks that
// slide down at their own ratio of this node's fall and come back in at the top once their
// drawn top edge is 10 units below the screen. Children are sprites anchored at (0, 0) whose tag
// says what they are: 1 to 3 galaxies (they keep their x), 4 to 15 rocks (a fresh random x each
// time they come back). Nothing moves unless the owner calls update() once per frame.
class InfiniteParallaxNode : public engine::ParallaxNode {
public:
    static constexpr int kFirstRockTag = 4;
    static constexpr int kLastRockTag = 15;
    static constexpr float kFallPerFrame = 5;
    static constexpr float kWrapMargin = -10;
    static constexpr int kRockMaxX = 680;

    static InfiniteParallaxNode* create();

    // One background element: a sprite of `imageId` scaled by `scale` on both axes, corrected for
    // the screen's proportions (Util::reScaleSprite), anchored at (0, 0), tagged, given `opacity`
    // and added with its z-order, ratio and offset.
    engine::Sprite* addElement(int imageId, int tag, int zOrder, const engine::Vec2& ratio, const engine::Vec2& offset,
                               float scale, std::uint8_t opacity);

    using engine::ParallaxNode::update;
    // The per-frame step: the node falls by 5, then the wrap check.
    void update();
    // Lifts every child that has left the bottom edge by the visible height plus its drawn height.
    void updatePosition();

protected:
    InfiniteParallaxNode() = default;

    std::unique_ptr<engine::ParallaxChild> makeParallaxChild(const engine::Vec2& ratio, const engine::Vec2& offset,
                                                             engine::Node* child) override;

private:
    void wrap(engine::Node* child, float height, float visibleHeight);
};
