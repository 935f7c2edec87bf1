#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "bench/peers/Workload.h"

namespace peers {

// One contact library running the workload: each step places every body and detects contacts,
// counting the begin-contacts; when recording, it also keeps them as body pairs.
class ContactPeer {
public:
    virtual ~ContactPeer() = default;
    virtual std::string name() const = 0;
    virtual void step(int step) = 0;

    std::uint64_t beginCount() const { return _begins; }
    void record(std::vector<BodyPair>* into) { _recorded = into; }

protected:
    void onBegin(std::uint32_t bodyA, std::uint32_t bodyB) {
        ++_begins;
        if (_recorded) _recorded->emplace_back(std::min(bodyA, bodyB), std::max(bodyA, bodyB));
    }

private:
    std::uint64_t _begins = 0;
    std::vector<BodyPair>* _recorded = nullptr;
};

}  // namespace peers
