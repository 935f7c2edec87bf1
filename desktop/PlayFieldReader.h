#pragma once
#include <map>
#include <optional>

#include "desktop/PlayField.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace desktop {

// Reads the play layer's children (the plane, flies, bullets, items) into a PlayField, as a player
// reads the screen. Velocities of flies and items come from where each was the frame before; a
// bullet's comes from its heading. Each read is taken to be one frame after the last. Nodes seen
// are retained until the next read, so a new node can never be taken for an old one at the same
// address. Main thread only.
class PlayFieldReader {
public:
    // Ramming an enemy costs this much health.
    static constexpr int kRamDamage = 180;

    // Empty while the layer holds no plane.
    std::optional<PlayField> read(const engine::Node& layer);
    // Lets go of every node kept from the last read.
    void forget() { _lastSeen.clear(); }

private:
    struct Sighting {
        engine::RefPtr<engine::Node> node;
        engine::Vec2 position;
        engine::Vec2 velocity;  // zero on the first sighting
        int age = 0;
    };
    using Sightings = std::map<const engine::Node*, Sighting>;

    // Notes `node` as seen in this read and tells how it moved since the last one.
    const Sighting& sight(engine::Node* node, Sightings& seen) const;

    std::map<const engine::Node*, Sighting> _lastSeen;
};

}  // namespace desktop
