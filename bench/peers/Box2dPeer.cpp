/*
 * Runs the contact workload through Box2D. The constructor builds a body with one fixture for each
 * spec and stores the spec's index in the fixture. A step moves the bodies to their placements and
 * then steps the world, which calls the listener, and that passes both indices to onBegin.
 */
#include "bench/peers/Box2dPeer.h"

#include <box2d/box2d.h>

#include "engine/math/Vec2.h"

namespace peers {

namespace {
constexpr float kUnitsPerMetre = 32;
}

class Box2dPeer::Listener : public b2ContactListener {
public:
    explicit Listener(Box2dPeer& peer) : _peer(peer) {}
    void BeginContact(b2Contact* contact) override {
        _peer.onBegin(static_cast<std::uint32_t>(contact->GetFixtureA()->GetUserData().pointer),
                      static_cast<std::uint32_t>(contact->GetFixtureB()->GetUserData().pointer));
    }

private:
    Box2dPeer& _peer;
};

Box2dPeer::Box2dPeer(const Workload& workload)
    : _workload(workload), _world(std::make_unique<b2World>(b2Vec2(0, 0))), _listener(std::make_unique<Listener>(*this)) {
    _world->SetContactListener(_listener.get());
    _world->SetAllowSleeping(false);
    _world->SetContinuousPhysics(false);
    const auto& bodies = workload.bodies();
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const BodySpec& spec = bodies[i];
        b2BodyDef bodyDef;
        // Box2D pairs two bodies only if at least one is dynamic, so kinematic bodies would report
        // no contacts here.
        bodyDef.type = b2_dynamicBody;
        bodyDef.allowSleep = false;
        bodyDef.gravityScale = 0;
        b2Body* body = _world->CreateBody(&bodyDef);
        b2PolygonShape box;
        box.SetAsBox(spec.width / 2 / kUnitsPerMetre, spec.height / 2 / kUnitsPerMetre);
        box.m_radius = 0;
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.isSensor = true;
        fixture.density = 1;
        fixture.filter.categoryBits = static_cast<uint16>(spec.category);
        // Both masks must accept: a plane (1, mask 30) admits a player bullet (4, mask 50), but 50
        // & 1 is 0, so that pair never begins.
        fixture.filter.maskBits = static_cast<uint16>(spec.contactTest);
        fixture.userData.pointer = i;
        body->CreateFixture(&fixture);
        _bodies.push_back(body);
    }
}

Box2dPeer::~Box2dPeer() = default;

void Box2dPeer::step(int step) {
    const auto& specs = _workload.bodies();
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        const Placement at = _workload.placement(i, step);
        // Box2D turns counter-clockwise; the workload's angles are clockwise.
        _bodies[i]->SetTransform({at.x / kUnitsPerMetre, at.y / kUnitsPerMetre},
                                 -engine::degreesToRadians(specs[i].angleDegrees));
    }
    // Contacts are updated before the solver's turn, so zero iterations lose none; with no
    // velocity, the bodies stay where they were placed.
    _world->Step(1.0f / 60, 0, 0);
}

}  // namespace peers
