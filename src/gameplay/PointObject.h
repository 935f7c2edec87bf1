#pragma once
#include "engine/scene/ParallaxChild.h"

// What InfiniteParallaxNode keeps for one child: its ratio, its offset (replaced when the child
// wraps) and the child itself, which the scene graph owns.
class PointObject : public engine::ParallaxChild {
public:
    PointObject(const engine::Vec2& ratio, const engine::Vec2& offset, engine::Node* child);
};
