/*
 * Sets up a container as large as nodeServices().getWinSize(), with a centred anchor that affects
 * scaling and rotation but not placement.
 */
#include "engine/scene/Layer.h"

#include <new>

#include "engine/base/HandOut.h"
#include "engine/scene/NodeServices.h"

namespace engine {

Layer* Layer::create() { return handOut(new (std::nothrow) Layer(), &Layer::init); }

bool Layer::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(nodeServices().getWinSize());
    return true;
}

}  // namespace engine
