/*
 * Hands ratio, offset and child straight to the base class.
 */
#include "gameplay/PointObject.h"

PointObject::PointObject(const engine::Vec2& ratio, const engine::Vec2& offset, engine::Node* child)
    : engine::ParallaxChild(ratio, offset, child) {}
