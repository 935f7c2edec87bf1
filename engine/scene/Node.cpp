/*
 * Keeps the scene tree: child ownership, draw order, transforms, inherited colour and opacity, and
 * entering and leaving. A parent retains its children, while a child has a plain back pointer that
 * adding, removing and destroying keep in step. visit() sorts the children, passes the combined
 * transform down and draws the node between its negative and its other children. Actions and
 * timers go to nodeServices() with the node as their target. Walks that run handlers use a
 * retained snapshot; those that only pass on colour or opacity use the live list.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <memory>
#include <new>

#include "engine/base/HandOut.h"
#include "engine/base/Log.h"
#include "engine/scene/NodeServices.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Arrival stamps are global so that any two nodes compare; the scene graph lives on the main thread.
std::uint64_t g_nextOrderOfArrival = 1;

// Bumped by every change of a parent, child or z-order anywhere.
std::uint64_t g_treeVersion = 0;

// Counts constructions and is never lowered, so it is not the number of living nodes.
std::uint64_t g_nodesConstructed = 0;

// 255 acts as one: 255 leaves the other factor unchanged, and 128 with 128 gives 16384 / 255 = 64,
// rounded down. The product is computed as int and cannot overflow.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); }

// A retained copy of a node's children for a walk that may change the tree (drawing, entering,
// leaving, cleaning up). The copies come from lists kept per depth of nested walks from frame to
// frame, so a walk allocates nothing once the lists have grown. Main thread.
class ChildrenSnapshot {
public:
    explicit ChildrenSnapshot(const RefVector<Node>& children) {
        // The outermost walk takes list 0, a walk started inside it list 1. The vector holds
        // pointers to the lists, so growing it in a nested walk leaves the outer walks' _list
        // valid.
        if (lists().size() <= depth()) lists().push_back(std::make_unique<RefVector<Node>>());
        _list = lists()[depth()].get();
        ++depth();
        _list->assign(children);
    }
    ~ChildrenSnapshot() {
        // Clearing may release the last reference to a node. The depth drops only afterwards, so a
        // walk started by that node's destruction takes the next list and not the one being
        // cleared.
        _list->clear();
        --depth();
    }
    ChildrenSnapshot(const ChildrenSnapshot&) = delete;
    ChildrenSnapshot& operator=(const ChildrenSnapshot&) = delete;
    const RefVector<Node>& list() const { return *_list; }

private:
    // Never destroyed: nodes that outlive main() may still enter, leave or clean up.
    static std::vector<std::unique_ptr<RefVector<Node>>>& lists() {
        static auto* const byDepth = new std::vector<std::unique_ptr<RefVector<Node>>>();
        return *byDepth;
    }
    static std::size_t& depth() {
        static std::size_t current = 0;
        return current;
    }
    RefVector<Node>* _list;
};

}  // namespace

Node::Node() : _orderOfArrival(g_nextOrderOfArrival++) { ++g_nodesConstructed; }

template <typename Visit>
void Node::walkChildren(Visit visit) {
    // Marks the live list as in use, so `visit` must not add, remove or sort this node's children.
    // A count and not a flag, because walks over the same node can nest.
    ++_childrenWalks;
    for (Node* child : _children) visit(child);
    --_childrenWalks;
}

template <typename Visit>
void Node::walkChildrenStillHere(Visit visit) {
    const ChildrenSnapshot snapshot(_children);
    for (Node* child : snapshot.list()) {
        // If the handler of one child removes its sibling, the snapshot still keeps the sibling
        // alive, but its parent is no longer this node and it is passed over. Children added
        // meanwhile are not in the snapshot.
        if (child->_parent == this) visit(child);
    }
}

void Node::assertChildrenNotWalked() const {
    // Checked only in builds with assertions enabled; with NDEBUG defined it does nothing.
    assert(_childrenWalks == 0 && "the children list changed while a loop walked it");
}

Node::~Node() {
    // A child retained elsewhere outlives this node and must not keep a dangling parent. The same
    // holds for the physics body below. No exit handler or cleanup() runs here.
    for (Node* child : _children) child->_parent = nullptr;
    nodeServices().forgetTarget(this);
    if (_physicsBody) _physicsBody->setNode(nullptr);
}

Node* Node::create() { return handOut(new (std::nothrow) Node(), &Node::init); }

// --- hierarchy ---

void Node::addChild(Node* child) { addChild(child, child ? child->_localZOrder : 0, child ? child->_tag : kInvalidTag); }

void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->_tag : kInvalidTag); }

// A refused child is logged and left as it was, along with the tree. To move a node, remove it
// from its old parent first.
void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        log("Node::addChild: null child ignored");
        return;
    }
    if (child->_parent) {
        log("Node::addChild: the child already has a parent; not added");
        return;
    }
    if (child == this) {
        log("Node::addChild: a node cannot be its own child");
        return;
    }
    assertChildrenNotWalked();
    _children.pushBack(child);
    ++g_treeVersion;
    child->_parent = this;
    child->_tag = tag;
    child->_localZOrder = localZOrder;
    // A fresh stamp puts the child in front of its siblings with the same z-order, even if it was
    // created before them.
    child->_orderOfArrival = g_nextOrderOfArrival++;
    _childrenNeedSort = true;
    // Colour and opacity are settled before onEnter(), so handlers see the child fully linked and
    // with its final displayed values.
    if (_cascadeOpacity) child->updateDisplayedOpacity(_displayedOpacity);
    if (_cascadeColor) child->updateDisplayedColor(_displayedColor);
    // A child that joins a running parent gets both entering calls at once, since the parent's own
    // have no reason to come again.
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    // The name is set only on a child without a parent, so a refused call does not rename a node
    // that belongs elsewhere.
    if (child && !child->_parent) child->_name = name;
    addChild(child, localZOrder, child ? child->_tag : kInvalidTag);
}

void Node::removeChild(Node* child, bool cleanup) {
    // The list is checked as well as the parent: during removeAllChildrenWithCleanup() a leaving
    // child still points to this node but is no longer in _children, and a handler's call for it
    // must do nothing.
    if (!child || child->_parent != this || !_children.contains(child)) return;
    // Erasing the child from the list may drop the last other reference, yet its displayed values
    // are still updated after that.
    RefPtr<Node> keep(child);
    // The exit handlers run while the child is still linked, so they can reach the parent and the
    // scene.
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // An exit handler may have moved the child already.
    if (child->_parent != this) return;
    child->_parent = nullptr;
    assertChildrenNotWalked();
    _children.eraseObject(child);
    ++g_treeVersion;
    // Neutral parent values bring the child back to its own: an opacity of 128 shown as 64 under a
    // half-transparent parent is 128 again.
    child->updateDisplayedOpacity(255);
    child->updateDisplayedColor(Color3B::WHITE);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    assertChildrenNotWalked();
    // The list is moved out first, so a child that an exit handler adds goes into _children and is
    // not swept away by this loop.
    RefVector<Node> leaving(std::move(_children));
    _childrenNeedSort = false;
    ++g_treeVersion;
    for (Node* child : leaving) {
        if (child->_parent != this) continue;
        if (_running) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        if (child->_parent != this) continue;
        child->_parent = nullptr;
        child->updateDisplayedOpacity(255);
        child->updateDisplayedColor(Color3B::WHITE);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent may hold the last reference, so this node may be gone when the call returns.
    // Callers that go on using it must retain it.
    if (_parent) _parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    // The invalid tag finds nothing, even if children carry it. Otherwise the first match among
    // the direct children wins, and with duplicate tags that can change once the list is sorted.
    if (tag == kInvalidTag) return nullptr;
    for (Node* child : _children) {
        if (child->_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (Node* child : _children) {
        if (child->_name == name) return child;
    }
    return nullptr;
}

// Starts with this node, so a scene finds itself. The result is null while the topmost ancestor is
// not below or itself a scene.
Scene* Node::getScene() const {
    for (const Node* node = this; node; node = node->_parent) {
        if (const auto* scene = dynamic_cast<const Scene*>(node)) return const_cast<Scene*>(scene);
    }
    return nullptr;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->_parent != this) return;
    child->_localZOrder = localZOrder;
    // The new stamp moves the child in front of its equals even when the z-order stays the same.
    // setLocalZOrder() returns early in that case and keeps the place.
    child->_orderOfArrival = g_nextOrderOfArrival++;
    _childrenNeedSort = true;
    ++g_treeVersion;
}

void Node::setLocalZOrder(int z) {
    if (z == _localZOrder) return;
    if (_parent) {
        // Goes through the parent so that its list is marked for sorting; without a parent the
        // value simply waits for addChild().
        _parent->reorderChild(this, z);
    } else {
        _localZOrder = z;
    }
}

std::uint64_t Node::getTreeVersion() { return g_treeVersion; }

std::uint64_t Node::getNodesConstructed() { return g_nodesConstructed; }

// Additions and reorderings only set the flag, so any number of them cost one sort at the next
// visit().
void Node::sortAllChildren() {
    if (!_childrenNeedSort) return;
    _childrenNeedSort = false;
    // Arrival numbers are unique, so the order is total and sorting needs no stable buffer.
    auto before = [](const Node* a, const Node* b) {
        return a->_localZOrder != b->_localZOrder ? a->_localZOrder < b->_localZOrder
                                                  : a->_orderOfArrival < b->_orderOfArrival;
    };
    // Children added in drawing order are already sorted, which spares the sort and leaves the
    // list untouched.
    if (std::is_sorted(_children.begin(), _children.end(), before)) return;
    assertChildrenNotWalked();
    _children.sort(before);
}

// --- geometry ---

void Node::setPosition(const Vec2& position) { _position = position; }

void Node::setAnchorPoint(const Vec2& anchor) { _anchorPoint = anchor; }

Vec2 Node::getAnchorPointInPoints() const {
    return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
}

void Node::setContentSize(const Size& size) { _contentSize = size; }

void Node::setIgnoreAnchorPointForPosition(bool ignore) { _ignoreAnchorPointForPosition = ignore; }

void Node::setScale(float scale) {
    _scaleX = scale;
    _scaleY = scale;
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) { _scaleX = scaleX; }

void Node::setScaleY(float scaleY) { _scaleY = scaleY; }

void Node::setRotation(float degreesClockwise) { _rotation = degreesClockwise; }

// --- colour and opacity ---

void Node::setOpacity(std::uint8_t opacity) {
    _opacity = opacity;
    // The parent's displayed opacity already includes its ancestors, so looking one level up is
    // enough.
    const bool inherits = _parent && _parent->_cascadeOpacity;
    updateDisplayedOpacity(inherits ? _parent->_displayedOpacity : 255);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    _displayedOpacity = multiply(_opacity, parentOpacity);
    // The node itself takes its parent's factor either way; the flag decides only whether its
    // children receive the product.
    if (!_cascadeOpacity) return;
    walkChildren([this](Node* child) { child->updateDisplayedOpacity(_displayedOpacity); });
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (_cascadeOpacity == enabled) return;
    _cascadeOpacity = enabled;
    setOpacity(_opacity);
    // With the cascade off, setOpacity() stops at this node, so the children would keep the old
    // product. They are reset to their own opacity here; when switching on, setOpacity() has
    // already reached them.
    if (!enabled) {
        walkChildren([](Node* child) { child->updateDisplayedOpacity(255); });
    }
}

void Node::setColor(const Color3B& color) {
    _color = color;
    const bool inherits = _parent && _parent->_cascadeColor;
    updateDisplayedColor(inherits ? _parent->_displayedColor : Color3B::WHITE);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    // Each channel is scaled separately: 200 under a parent's 128 gives 25600 / 255 = 100.
    _displayedColor = {multiply(_color.r, parentColor.r), multiply(_color.g, parentColor.g),
                       multiply(_color.b, parentColor.b)};
    if (!_cascadeColor) return;
    walkChildren([this](Node* child) { child->updateDisplayedColor(_displayedColor); });
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (_cascadeColor == enabled) return;
    _cascadeColor = enabled;
    setColor(_color);
    // As with opacity, the update above no longer reaches the children, so their inherited tint is
    // removed here.
    if (!enabled) {
        walkChildren([](Node* child) { child->updateDisplayedColor(Color3B::WHITE); });
    }
}

// --- transforms ---

AffineTransform Node::getNodeToParentTransform() const {
    const Vec2 anchor = getAnchorPointInPoints();
    Vec2 origin = _position;
    // Here the position means the content's corner. For a size of 100 x 50, a centred anchor and
    // position (10, 10), the anchor goes to (60, 35) and the unscaled, unrotated corner to (10,
    // 10). Without the flag the corner would land at (-40, -15).
    if (_ignoreAnchorPointForPosition) origin += anchor;
    float cosine = 1, sine = 0;
    if (_rotation != 0) {
        const float radians = degreesToRadians(_rotation);
        cosine = std::cos(radians);
        sine = std::sin(radians);
    }
    // Scale, then rotate clockwise, both about the anchor, which lands on `origin`.
    AffineTransform t;
    // A point maps to x' = a * x + c * y + tx and y' = b * x + d * y + ty. For 90 degrees and
    // scale 1 this gives a = 0, b = -1, c = 1, d = 0, so (1, 0) turns to (0, -1), which is
    // clockwise with y pointing up.
    t.a = cosine * _scaleX;
    t.b = -sine * _scaleX;
    t.c = sine * _scaleY;
    t.d = cosine * _scaleY;
    // Solved for the translation: where the anchor would land without it is subtracted from where
    // it has to be.
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverted(); }

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor goes on the outside, so the node's own transform is applied first. Nothing is
    // cached: the result reflects current values, at a cost that grows with the depth.
    for (const Node* p = _parent; p; p = p->_parent) t = p->getNodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // Shifts the origin to the anchor: the world position of the anchor itself gives (0, 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

float Node::getWorldRotation() const {
    float rotation = 0;
    // A plain sum of the angles, neither affected by scale nor reduced to one turn: 350 and 20
    // give 370.
    for (const Node* node = this; node; node = node->_parent) rotation += node->_rotation;
    return rotation;
}

Rect Node::getBoundingBox() const {
    // In the parent's space and from this node's content size alone; children that stick out are
    // not included.
    return getNodeToParentTransform().applyToRect(Rect(0, 0, _contentSize.width, _contentSize.height));
}

// --- life cycle ---
// Children are walked over a retained copy: handlers may add or remove nodes. A copied child that
// has left meanwhile is skipped; one added meanwhile was already entered or exited by addChild or
// removeChild.

void Node::onEnter() {
    // Set before the children are walked, so a child that a handler adds is entered by addChild()
    // right away.
    _running = true;
    // A node paused by pause() stays paused when it enters; its children follow their own flags.
    if (!_paused) {
        nodeServices().resumeTarget(this);
    }
    walkChildrenStillHere([](Node* child) {
        // A handler may have removed this child and added it again, which has already entered it;
        // the check prevents a second onEnter().
        if (!child->_running) child->onEnter();
    });
    runCallback(_onEnterCallback);
}

void Node::onEnterTransitionDidFinish() {
    walkChildrenStillHere([](Node* child) { child->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    walkChildrenStillHere([](Node* child) { child->onExitTransitionDidStart(); });
}

void Node::onExit() {
    _running = false;
    // Actions and timers are paused and not removed, so they can go on if the node enters again.
    // cleanup() is what drops them.
    nodeServices().pauseTarget(this);
    walkChildrenStillHere([](Node* child) {
        if (child->_running) child->onExit();
    });
    runCallback(_onExitCallback);
}

// Reaches the whole subtree whether or not it is running, so it also suits nodes that never
// entered.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    walkChildrenStillHere([](Node* child) { child->cleanup(); });
}

// --- actions ---

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // The last argument asks for a paused start while the node is outside a running scene or
    // paused; onEnter() or resume() sets it going. The scheduling methods below follow the same
    // rule.
    nodeServices().addAction(action, this, !_running || _paused);
    return action;
}

void Node::stopAllActions() { nodeServices().removeAllActions(this); }

void Node::stopAction(Action* action) { nodeServices().removeAction(action); }

void Node::stopActionByTag(int tag) { nodeServices().removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { nodeServices().removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return nodeServices().getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const { return nodeServices().getNumberOfRunningActions(this); }

// --- scheduling ---

void Node::scheduleUpdate() {
    // The callback holds a bare `this` and does not keep the node alive, so it relies on the
    // destructor's forgetTarget().
    nodeServices().scheduleUpdate([this](float dt) { update(dt); }, this, !_running || _paused);
}

void Node::unscheduleUpdate() { nodeServices().unscheduleUpdate(this); }

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    nodeServices().scheduleRepeating(std::move(callback), this, interval, !_running || _paused, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    nodeServices().scheduleOnce(std::move(callback), this, delay, !_running || _paused, key);
}

void Node::unschedule(const std::string& key) { nodeServices().unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return nodeServices().isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { nodeServices().unscheduleAll(this); }

void Node::pause() {
    // Affects this node alone, not its children. Kept apart from _running so that the pause
    // survives leaving and entering.
    _paused = true;
    nodeServices().pauseTarget(this);
}

void Node::resume() {
    _paused = false;
    // Outside a running scene only the flag is cleared; onEnter() then resumes the target.
    if (!_running) return;
    nodeServices().resumeTarget(this);
}

// --- physics ---

void Node::setPhysicsBody(NodeBody* body) {
    if (body == _physicsBody.get()) return;
    // A body serves one node at a time. The previous node lets go first, which also clears the
    // body's back pointer before it is set to this node.
    if (body && body->getNode() && body->getNode() != this) body->getNode()->setPhysicsBody(nullptr);
    // Must come before the assignment, which may release the old body.
    if (_physicsBody) _physicsBody->setNode(nullptr);
    _physicsBody = body;
    if (body) body->setNode(this);
}

// --- drawing ---

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!_visible) return;
    // Done before the snapshot is taken, so the copy is in drawing order.
    sortAllChildren();
    const AffineTransform nodeToWorld = parentToWorld.concat(getNodeToParentTransform());
    // A node without children needs no snapshot.
    if (_children.empty()) {
        draw(renderer, nodeToWorld);
        return;
    }
    // Drawing may change the tree (a draw that removes a node): walk a retained copy.
    const ChildrenSnapshot snapshot(_children);
    const RefVector<Node>& children = snapshot.list();
    std::size_t i = 0;
    // Sorting has put negative z-orders first: with -2, -1, 0 and 3, two children are drawn behind
    // this node and two in front. The second loop goes on from the same index.
    for (; i < children.size() && children.at(i)->_localZOrder < 0; ++i) {
        if (children.at(i)->_parent == this) children.at(i)->visit(renderer, nodeToWorld);
    }
    draw(renderer, nodeToWorld);
    for (; i < children.size(); ++i) {
        if (children.at(i)->_parent == this) children.at(i)->visit(renderer, nodeToWorld);
    }
}

}  // namespace engine
