#pragma once
#include "engine/math/Vec2.h"

namespace engine {

class Node;

// What a parallax node keeps for one child: how much of the node's movement the child follows
// (ratio) and what is added to that (offset). The child is not owned: the scene graph keeps it.
class ParallaxChild {
public:
    ParallaxChild(const Vec2& ratio, const Vec2& offset, Node* child) : _ratio(ratio), _offset(offset), _child(child) {}
    virtual ~ParallaxChild() = default;
    ParallaxChild(const ParallaxChild&) = delete;
    ParallaxChild& operator=(const ParallaxChild&) = delete;

    const Vec2& getRatio() const { return _ratio; }
    void setRatio(const Vec2& ratio) { _ratio = ratio; }
    const Vec2& getOffset() const { return _offset; }
    void setOffset(const Vec2& offset) { _offset = offset; }
    Node* getChild() const { return _child; }

protected:
    Vec2 _ratio;
    Vec2 _offset;
    Node* _child;
};

}  // namespace engine
