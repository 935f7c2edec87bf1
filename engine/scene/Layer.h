#pragma once
#include "engine/scene/Node.h"

namespace engine {

// A full-screen container: design-size content, its origin (not its anchor) at its position.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer() = default;
};

}  // namespace engine
