/*
 * Passes control and opacity from a layer down to its nodes, and runs the stored enter and exit
 * call-backs after the engine's own handling. Switching control walks the tree through setControl,
 * while opacity is handed to the direct children only.
 */
#include "framework/BaseLayer.h"

#include <new>

#include "engine/base/HandOut.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"

namespace {
// From the layer's children (depth 5) control reaches seven levels down.
constexpr int kControlDepth = 5;
}

BaseLayer* BaseLayer::create() { return engine::handOut(new (std::nothrow) BaseLayer(), &BaseLayer::init); }

bool BaseLayer::init() {
    if (!engine::Layer::init()) return false;
    setAnchorPoint({0, 0});
    setPosition({0, 0});
    return true;
}

void BaseLayer::onEnter() {
    engine::Layer::onEnter();
    runCallback(_onEnterCallback);
}

void BaseLayer::onExit() {
    engine::Layer::onExit();
    runCallback(_onExitCallback);
}

void BaseLayer::setOpacity(std::uint8_t opacity) {
    _opacity = opacity;
    // Loops over a copy of the list, so a child that changes its parent's children does not upset
    // the loop.
    for (engine::Node* child : std::vector<engine::Node*>(getChildren())) child->setOpacity(opacity);
}

void BaseLayer::enableControl() {
    for (engine::Node* child : std::vector<engine::Node*>(getChildren())) setControl(child, true, kControlDepth);
}

void BaseLayer::disableControl() {
    for (engine::Node* child : std::vector<engine::Node*>(getChildren())) setControl(child, false, kControlDepth);
}

void BaseLayer::setControl(engine::Node* node, bool enable, int depth) {
    if (!node) return;
    if (auto* scrollView = dynamic_cast<engine::ScrollView*>(node)) {
        scrollView->setControlEnabled(enable);
    } else if (auto* menu = dynamic_cast<engine::Menu*>(node)) {
        menu->setEnabled(enable);
    }
    // Tested after the switch: a node at depth -1 is still switched, but its children are not.
    if (depth < 0) return;
    for (engine::Node* child : node->getChildren()) setControl(child, enable, depth - 1);
}
