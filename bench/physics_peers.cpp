// The game's contact workload (see peers/Workload.h) run by our engine, Box2D and Chipmunk in one
// process: first a stretch of steps in which every peer records its begin-contacts, which must be
// the same body pairs step by step; then interleaved timed runs, each peer taking the same steps in
// turn. Prints the median ms per step (placing every body and detecting) and the peers' ratios to
// the engine, at 400, 2,000 and 8,000 bodies. Exits non-zero when the peers disagree on a contact.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/peers/Box2dPeer.h"
#include "bench/peers/ChipmunkPeer.h"
#include "bench/peers/EnginePeer.h"

using namespace peers;

namespace {

struct Scale {
    int bodies;
    int stepsPerRun;
};

constexpr Scale kScales[] = {{400, 200}, {2000, 40}, {8000, 8}};
constexpr int kRuns = 5;
constexpr int kCheckedSteps = 30;
constexpr std::uint64_t kSeed = 16;
// Chipmunk's spatial hash is best with cells near the size of its shapes; both are tried.
constexpr double kHashCells[] = {40, 60};

std::vector<std::unique_ptr<ContactPeer>> makePeers(const Workload& workload) {
    std::vector<std::unique_ptr<ContactPeer>> peers;
    peers.push_back(std::make_unique<EnginePeer>(workload));
    peers.push_back(std::make_unique<Box2dPeer>(workload));
    peers.push_back(std::make_unique<ChipmunkPeer>(workload, 0));
    for (double cell : kHashCells) peers.push_back(std::make_unique<ChipmunkPeer>(workload, cell));
    return peers;
}

// Steps every peer through the first steps recording its begin-contacts; returns how many pairs
// differ from the engine's, and reports the first few.
std::size_t countDisagreements(std::vector<std::unique_ptr<ContactPeer>>& peers, std::size_t& contacts) {
    std::size_t differing = 0;
    contacts = 0;
    for (int step = 0; step < kCheckedSteps; ++step) {
        std::vector<std::vector<BodyPair>> found(peers.size());
        for (std::size_t p = 0; p < peers.size(); ++p) {
            peers[p]->record(&found[p]);
            peers[p]->step(step);
            peers[p]->record(nullptr);
            std::sort(found[p].begin(), found[p].end());
        }
        contacts += found[0].size();
        for (std::size_t p = 1; p < peers.size(); ++p) {
            std::vector<BodyPair> onlyOne;
            std::set_symmetric_difference(found[0].begin(), found[0].end(), found[p].begin(), found[p].end(),
                                          std::back_inserter(onlyOne));
            for (const BodyPair& pair : onlyOne) {
                if (differing++ < 5) {
                    std::printf("  step %d: %s and %s disagree on bodies %u and %u\n", step,
                                peers[0]->name().c_str(), peers[p]->name().c_str(), pair.first, pair.second);
                }
            }
        }
    }
    return differing;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Interleaved timed runs; returns each peer's median ms per step.
std::vector<double> timeRuns(std::vector<std::unique_ptr<ContactPeer>>& peers, int stepsPerRun) {
    std::vector<std::vector<double>> times(peers.size());
    for (int run = 0; run < kRuns; ++run) {
        const int first = kCheckedSteps + run * stepsPerRun;
        for (std::size_t turn = 0; turn < peers.size(); ++turn) {
            // Each run starts with another peer, so none is always first after a peer's cache use.
            const std::size_t p = (turn + static_cast<std::size_t>(run)) % peers.size();
            const auto start = std::chrono::steady_clock::now();
            for (int step = first; step < first + stepsPerRun; ++step) peers[p]->step(step);
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
            times[p].push_back(spent.count() / stepsPerRun);
        }
    }
    std::vector<double> medians;
    for (const auto& t : times) medians.push_back(median(t));
    return medians;
}

}  // namespace

int main() {
    bool agreed = true;
    std::printf("ms per step (place every body + detect), median of %d interleaved runs\n", kRuns);
    for (const Scale& scale : kScales) {
        const Workload workload(scale.bodies, kSeed);
        auto peers = makePeers(workload);
        std::size_t contacts = 0;
        const std::size_t differing = countDisagreements(peers, contacts);
        std::printf("%d bodies: %zu begin-contacts in the first %d steps, %s\n", scale.bodies, contacts,
                    kCheckedSteps, differing == 0 ? "the same pairs in every peer" : "PEERS DISAGREE");
        agreed = agreed && differing == 0;
        std::vector<std::uint64_t> before;
        for (const auto& peer : peers) before.push_back(peer->beginCount());
        const std::vector<double> ms = timeRuns(peers, scale.stepsPerRun);
        double bestChipmunk = 0;
        for (std::size_t p = 0; p < peers.size(); ++p) {
            const double begins = static_cast<double>(peers[p]->beginCount() - before[p]) / (kRuns * scale.stepsPerRun);
            std::printf("  %-18s %9.3f ms  %8.1f begins/step  %6.2fx the engine's time\n", peers[p]->name().c_str(),
                        ms[p], begins, ms[p] / ms[0]);
            if (peers[p]->name().starts_with("Chipmunk") && (bestChipmunk == 0 || ms[p] < bestChipmunk)) {
                bestChipmunk = ms[p];
            }
        }
        std::printf("  engine is %.2fx faster than Box2D, %.2fx faster than Chipmunk's best\n", ms[1] / ms[0],
                    bestChipmunk / ms[0]);
    }
    return agreed ? 0 : 1;
}
