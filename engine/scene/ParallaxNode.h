#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/ParallaxChild.h"

namespace engine {

// A node whose children follow its movement each by their own ratio, per axis: a child's world
// position is (this node's world position x ratio) + offset. Children are placed whenever this
// node moves, when updateParallaxPositions() is called and before every draw (which also catches
// moves of the ancestors).
class ParallaxNode : public Node {
public:
    static ParallaxNode* create();

    using Node::addChild;
    virtual void addChild(Node* child, int localZOrder, const Vec2& ratio, const Vec2& offset);
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    using Node::setPosition;
    void setPosition(const Vec2& position) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

    // Places every child by its record now.
    void updateParallaxPositions();
    const std::vector<std::unique_ptr<ParallaxChild>>& getParallaxChildren() const { return _parallaxChildren; }

protected:
    ParallaxNode() = default;

    // Makes the record kept for a new child; a subclass may keep a record type of its own.
    virtual std::unique_ptr<ParallaxChild> makeParallaxChild(const Vec2& ratio, const Vec2& offset, Node* child);

    // One record per child added with a ratio, in the order they were added.
    std::vector<std::unique_ptr<ParallaxChild>> _parallaxChildren;
};

}  // namespace engine
