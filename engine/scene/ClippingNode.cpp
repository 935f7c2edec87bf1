/*
 * Masks a node's children with a stencil held outside the child list, which is why each lifecycle
 * call is passed on to it by hand. The stencil enters after the node and leaves before it, and
 * drawing runs as a stencil pass, then a content pass, closed by endStencil.
 */
#include "engine/scene/ClippingNode.h"

#include <new>

#include "engine/base/HandOut.h"
#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
    return handOut(new (std::nothrow) ClippingNode(), [stencil](ClippingNode& node) {
        if (!node.init()) return false;
        node.setStencil(stencil);
        return true;
    });
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == _stencil.get()) return;
    // On a running node the old stencil leaves and the new one enters here, since the node's own
    // onEnter has already passed.
    if (_stencil && _running) {
        _stencil->onExitTransitionDidStart();
        _stencil->onExit();
    }
    _stencil = stencil;
    if (_stencil && _running) {
        _stencil->onEnter();
        _stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil) _stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (_stencil) _stencil->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (_stencil) _stencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (_stencil) _stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (_stencil) _stencil->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!_visible) return;
    if (!_stencil || !_stencil->isVisible()) {
        // With nothing to cut away, the inverted case draws unmasked.
        if (_inverted) Node::visit(renderer, parentToWorld);
        return;
    }
    renderer.beginStencil(_alphaThreshold, _inverted);
    // The stencil's parent space is this node's own, so the node's transform is added here, while
    // Node::visit takes the parent's.
    _stencil->visit(renderer, parentToWorld.concat(getNodeToParentTransform()));
    renderer.beginMaskedContent();
    Node::visit(renderer, parentToWorld);
    renderer.endStencil();
}

}  // namespace engine
