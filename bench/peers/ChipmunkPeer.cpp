/*
 * Runs the contact workload through Chipmunk's C interface. The constructor fills the space with
 * one body and shape per spec, and a step places the bodies before stepping the space. New
 * contacts reach the free function countBegin, which goes through the stored _onBegin to the base
 * class's protected counter.
 */
#include "bench/peers/ChipmunkPeer.h"

#include <chipmunk/chipmunk.h>

#include "engine/math/Vec2.h"

namespace peers {

namespace {

cpBool countBegin(cpArbiter* arbiter, cpSpace*, cpDataPointer data) {
    CP_ARBITER_GET_SHAPES(arbiter, a, b);
    auto* onBegin = static_cast<std::function<void(std::uint32_t, std::uint32_t)>*>(data);
    (*onBegin)(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(cpShapeGetUserData(a))),
               static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(cpShapeGetUserData(b))));
    return cpTrue;
}

void freeShape(cpBody*, cpShape* shape, void*) { cpShapeFree(shape); }

}  // namespace

ChipmunkPeer::ChipmunkPeer(const Workload& workload, double hashCell)
    : _workload(workload), _hashCell(hashCell), _space(cpSpaceNew()) {
    const auto& bodies = workload.bodies();
    // The last argument sizes the hash table at ten cells per body, so 400 bodies ask for 4,000.
    if (hashCell > 0) cpSpaceUseSpatialHash(_space, hashCell, static_cast<int>(bodies.size()) * 10);
    _onBegin = [this](std::uint32_t a, std::uint32_t b) { onBegin(a, b); };
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(_space);
    handler->beginFunc = countBegin;
    // The space keeps this raw address, so _onBegin must stay in place for as long as the space
    // can step.
    handler->userData = &_onBegin;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const BodySpec& spec = bodies[i];
        cpBody* body = cpSpaceAddBody(_space, cpBodyNewKinematic());
        cpShape* shape = cpSpaceAddShape(_space, cpBoxShapeNew(body, spec.width, spec.height, 0));
        cpShapeSetSensor(shape, cpTrue);
        cpShapeSetFilter(shape, cpShapeFilterNew(CP_NO_GROUP, static_cast<cpBitmask>(spec.category),
                                                 static_cast<cpBitmask>(spec.contactTest)));
        // The pointer's value is the index itself, null for body 0; countBegin casts it back and
        // must not dereference it.
        cpShapeSetUserData(shape, reinterpret_cast<cpDataPointer>(i));
        _bodies.push_back(body);
    }
}

ChipmunkPeer::~ChipmunkPeer() {
    // Freeing the space leaves its bodies and shapes allocated. It goes first because it still
    // refers to them; each body's shapes go next, while the body can still list them.
    cpSpaceFree(_space);
    for (cpBody* body : _bodies) {
        cpBodyEachShape(body, freeShape, nullptr);
        cpBodyFree(body);
    }
}

std::string ChipmunkPeer::name() const {
    return _hashCell > 0 ? "Chipmunk hash " + std::to_string(static_cast<int>(_hashCell)) : "Chipmunk tree";
}

void ChipmunkPeer::step(int step) {
    const auto& specs = _workload.bodies();
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        const Placement at = _workload.placement(i, step);
        cpBodySetPosition(_bodies[i], cpv(at.x, at.y));
        // Chipmunk turns counter-clockwise; the workload's angles are clockwise.
        cpBodySetAngle(_bodies[i], -engine::degreesToRadians(specs[i].angleDegrees));
    }
    cpSpaceStep(_space, 1.0 / 60);
}

}  // namespace peers
