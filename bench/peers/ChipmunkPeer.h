#pragma once
#include <functional>
#include <vector>

#include "bench/peers/ContactPeer.h"

struct cpSpace;
struct cpBody;

namespace peers {

// Chipmunk as a contact-only space: kinematic bodies (which report contacts among themselves), one
// sensor box each with the game's bits as category and mask, placed by hand every step. The index
// is either its default bounding-box tree or its spatial hash with cells of `hashCell` units.
class ChipmunkPeer : public ContactPeer {
public:
    // `hashCell` 0 keeps the default tree.
    ChipmunkPeer(const Workload& workload, double hashCell);
    ~ChipmunkPeer() override;
    ChipmunkPeer(const ChipmunkPeer&) = delete;
    ChipmunkPeer& operator=(const ChipmunkPeer&) = delete;
    std::string name() const override;
    void step(int step) override;

private:
    const Workload& _workload;
    double _hashCell;
    cpSpace* _space;
    std::function<void(std::uint32_t, std::uint32_t)> _onBegin;
    std::vector<cpBody*> _bodies;  // freed with the space's shapes in the destructor
};

}  // namespace peers
