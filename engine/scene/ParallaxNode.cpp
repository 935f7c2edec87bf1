/*
 * Keeps a record of ratio, offset and child beside the base class's child list. Adding with a
 * ratio, moving and drawing all run the same placement pass, which overwrites positions set on
 * recorded children by hand. Children added without a ratio get no record and move like ordinary
 * ones.
 */
#include "engine/scene/ParallaxNode.h"

#include <algorithm>
#include <new>

#include "engine/base/HandOut.h"

namespace engine {

ParallaxNode* ParallaxNode::create() { return handOut(new (std::nothrow) ParallaxNode(), &ParallaxNode::init); }

void ParallaxNode::addChild(Node* child, int localZOrder, const Vec2& ratio, const Vec2& offset) {
    if (!child) return;
    Node::addChild(child, localZOrder);
    if (child->getParent() != this) return;  // refused, e.g. it already had another parent
    _parallaxChildren.push_back(makeParallaxChild(ratio, offset, child));
    updateParallaxPositions();
}

void ParallaxNode::removeChild(Node* child, bool cleanup) {
    // The record goes first: it holds a bare pointer, and the base call may drop the last
    // reference.
    std::erase_if(_parallaxChildren, [&](const auto& record) { return record->getChild() == child; });
    Node::removeChild(child, cleanup);
}

void ParallaxNode::removeAllChildrenWithCleanup(bool cleanup) {
    _parallaxChildren.clear();
    Node::removeAllChildrenWithCleanup(cleanup);
}

void ParallaxNode::setPosition(const Vec2& position) {
    Node::setPosition(position);
    updateParallaxPositions();
}

void ParallaxNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    updateParallaxPositions();
    Node::visit(renderer, parentToWorld);
}

void ParallaxNode::updateParallaxPositions() {
    if (_parallaxChildren.empty()) return;
    const Vec2 world = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    for (const auto& record : _parallaxChildren) {
        const Vec2 target(world.x * record->getRatio().x + record->getOffset().x,
                          world.y * record->getRatio().y + record->getOffset().y);
        // Cancels this node's own movement: at world x 100, ratio 0.5 and offset 10 give 60, so a
        // plain node with its origin there puts the child at -40.
        record->getChild()->setPosition(convertToNodeSpace(target));
    }
}

std::unique_ptr<ParallaxChild> ParallaxNode::makeParallaxChild(const Vec2& ratio, const Vec2& offset, Node* child) {
    return std::make_unique<ParallaxChild>(ratio, offset, child);
}

}  // namespace engine
