#pragma once
#include "engine/base/Ref.h"

namespace engine {

class Node;
class PhysicsBody;

// What a node needs of the body attached to it: a counted object with a link back to the node. The
// physics body implements it, so the scene graph holds bodies without reaching up into physics.
class NodeBody : public Ref {
public:
    // Not retained: the node owns the body.
    virtual Node* getNode() const = 0;
    virtual void setNode(Node* node) = 0;
    virtual PhysicsBody* asPhysicsBody() = 0;
};

}  // namespace engine
