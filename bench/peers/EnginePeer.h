#pragma once
#include <vector>

#include "bench/peers/ContactPeer.h"

namespace engine {
class Node;
class PhysicsWorld;
}  // namespace engine

namespace peers {

// Our engine the way the game uses it: one node per body under a layer of a physics scene, moved
// through the node, begin-contacts heard by a contact listener.
class EnginePeer : public ContactPeer {
public:
    explicit EnginePeer(const Workload& workload);
    ~EnginePeer() override;
    std::string name() const override { return "engine"; }
    void step(int step) override;

private:
    const Workload& _workload;
    std::vector<engine::Node*> _nodes;  // owned by the running scene
    engine::PhysicsWorld* _world;
};

}  // namespace peers
