#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/RefVector.h"
#include "engine/math/Geometry.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/NodeBody.h"

namespace engine {

class Node;
class PhysicsShape;

// A set of shapes that follows its node's world position and rotation. Contact-only: nothing is
// simulated, the bitmasks decide which begin-contacts are reported. The world finds bodies by
// walking its scene each step, so attaching a body to a node is all it takes to enter the world.
// Shapes keep the size they were made with: node scale moves the body's position, never its size.
class PhysicsBody final : public NodeBody {
public:
    static PhysicsBody* create();
    static PhysicsBody* createBox(const Size& size, const PhysicsMaterial& material = {}, const Vec2& offset = {});
    static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = {}, const Vec2& offset = {});
    // Four thick edges around an empty interior, centred on the node's position.
    static PhysicsBody* createEdgeBox(const Size& size, const PhysicsMaterial& material = {}, float borderWidth = 1,
                                      const Vec2& offset = {});

    void addShape(PhysicsShape* shape);
    const std::vector<PhysicsShape*>& getShapes() const { return _shapes.data(); }

    void setDynamic(bool dynamic) { _dynamic = dynamic; }
    bool isDynamic() const { return _dynamic; }
    // Disabling takes the body out of the world and ends its contacts.
    void setEnabled(bool enabled) {
        if (_enabled && !enabled) ++_disableCount;
        _enabled = enabled;
    }
    bool isEnabled() const { return _enabled; }
    // How often the body has been disabled; a contact is only continued under the same count.
    std::uint64_t getDisableCount() const { return _disableCount; }
    void setGravityEnable(bool enable) { _gravityEnabled = enable; }
    bool isGravityEnabled() const { return _gravityEnabled; }

    void setCategoryBitmask(int mask) { _categoryBitmask = mask; }
    int getCategoryBitmask() const { return _categoryBitmask; }
    void setContactTestBitmask(int mask) { _contactTestBitmask = mask; }
    int getContactTestBitmask() const { return _contactTestBitmask; }
    void setCollisionBitmask(int mask) { _collisionBitmask = mask; }
    int getCollisionBitmask() const { return _collisionBitmask; }

    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }

    // The node this body is attached to; set by Node::setPhysicsBody. Not retained (the node owns us).
    Node* getNode() const override { return _node; }
    void setNode(Node* node) override { _node = node; }
    PhysicsBody* asPhysicsBody() override { return this; }

    // Order of creation, unique per process; contacts are dispatched in this order.
    std::uint64_t getId() const { return _id; }

protected:
    PhysicsBody();
    ~PhysicsBody() override;

private:
    RefVector<PhysicsShape> _shapes;
    Node* _node = nullptr;
    std::uint64_t _id;
    std::uint64_t _disableCount = 0;
    int _categoryBitmask = -1;
    int _contactTestBitmask = 0;
    int _collisionBitmask = -1;
    int _tag = 0;
    bool _dynamic = true;
    bool _enabled = true;
    bool _gravityEnabled = true;
};

}  // namespace engine
