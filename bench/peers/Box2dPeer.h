#pragma once
#include <memory>
#include <vector>

#include "bench/peers/ContactPeer.h"

class b2Body;
class b2World;

namespace peers {

// Box2D as a contact-only world: awake dynamic bodies that never sleep, no continuous collision
// (nothing flies through anything when nothing is simulated), one sensor box each with
// the game's bits as category and mask, placed by hand every step; a step with no solver
// iterations. Units are scaled by a power of two into the metre range Box2D is tuned for (exact in
// floating point), and the polygon skin is removed so touching means the same as in the engine.
class Box2dPeer : public ContactPeer {
public:
    explicit Box2dPeer(const Workload& workload);
    ~Box2dPeer() override;
    std::string name() const override { return "Box2D"; }
    void step(int step) override;

private:
    class Listener;

    const Workload& _workload;
    std::unique_ptr<b2World> _world;
    std::unique_ptr<Listener> _listener;
    std::vector<b2Body*> _bodies;  // owned by the world
};

}  // namespace peers
