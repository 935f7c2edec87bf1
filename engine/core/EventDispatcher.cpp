/*
 * Keeps one list of registered listeners and delivers events to them in a priority order that is
 * worked out on demand and cached per listener id. Registering or removing drops the cached
 * orders; the next dispatch rebuilds its own with sortInto, which ranks scene-graph listeners by
 * walking the running scene. A dispatch walks a shared snapshot and asks isCallable before each
 * call, so handlers may change registrations meanwhile. Touches take their own path: dispatchTouch
 * tracks the ids that are down, dispatchTouchBegan records which listeners claim one, and
 * dispatchClaimedTouch sends the later phases to those.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/EventTouch.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/EventMouse.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Below every real rank, so sorting by descending rank puts unranked nodes last.
constexpr std::size_t kUnranked = 0;

// Numbers the wanted nodes (ascending addresses) in drawing order: children with z < 0, the node,
// then the other children. Ranks start at 1; nodes outside the tree keep kUnranked.
void rankInDrawingOrder(Node* node, const std::vector<const Node*>& wanted, std::vector<std::size_t>& ranks,
                        std::size_t& next) {
    // The loops below split the children at z 0, so they must be in ascending order first. A node
    // with leaf children at z -1 and 2 gives rank 1 to the first child, 2 to itself and 3 to the
    // other, so the child at 2 is asked first.
    node->sortAllChildren();
    const std::vector<Node*>& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        rankInDrawingOrder(children[i], wanted, ranks, next);
    }
    const auto found = std::lower_bound(wanted.begin(), wanted.end(), node);
    if (found != wanted.end() && *found == node) ranks[static_cast<std::size_t>(found - wanted.begin())] = next;
    ++next;
    for (; i < children.size(); ++i) rankInDrawingOrder(children[i], wanted, ranks, next);
}

}  // namespace

EventDispatcher::EventDispatcher() = default;

// Unregisters rather than just releasing, so a listener someone else still holds no longer reports
// itself registered and keeps no node pointer.
EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

// --- registration ---

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        log("EventDispatcher: a scene-graph listener needs a node; not added");
        return;
    }
    addListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    addListener(listener, nullptr, fixedPriority);
}

void EventDispatcher::addListener(EventListener* listener, Node* node, int fixedPriority) {
    if (!listener) return;
    if (listener->_registered) {
        log("EventDispatcher: listener is already registered; not added again");
        return;
    }
    if (!listener->checkAvailable()) {
        log("EventDispatcher: listener has no handler; not added");
        return;
    }
    listener->_registered = true;
    listener->_node = node;
    listener->_fixedPriority = fixedPriority;
    // The counter is never reset, so no two registered listeners share a number; the sorts rely on
    // this to break ties the same way each time without being stable sorts.
    listener->_registrationOrder = _nextRegistration++;
    _listeners.emplace_back(listener);
    registrationsChanged();
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> handler) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(handler));
    addEventListenerWithFixedPriority(listener, 1);
    return listener->isRegistered() ? listener : nullptr;
}

void EventDispatcher::registrationsChanged() {
    // Dropped at once, so the lists hold no removed listener alive.
    _sortedAll = SortedList();
    // The map entries stay, only their lists go; a dispatch that is walking one keeps it through
    // its own shared pointer.
    for (auto& [id, sorted] : _sortedById) sorted = SortedList();
}

void EventDispatcher::unregister(EventListener* listener) {
    registrationsChanged();
    listener->_registered = false;
    listener->_node = nullptr;
    // Claims must not outlive the registration, or a listener registered again would receive
    // phases of a touch it had not accepted since.
    if (auto* touch = dynamic_cast<EventListenerTouchOneByOne*>(listener)) touch->_claimedTouches.clear();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->_registered) return;
    auto it = std::find_if(_listeners.begin(), _listeners.end(), [&](const auto& l) { return l.get() == listener; });
    if (it == _listeners.end()) return;
    // The erase may drop the last reference; a dispatch in progress holds its own.
    RefPtr<EventListener> keep(listener);
    unregister(listener);
    _listeners.erase(it);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    // Holds the listeners until the function ends, so none is destroyed while erase_if is still
    // moving elements of _listeners.
    std::vector<RefPtr<EventListener>> removed;
    std::erase_if(_listeners, [&](const RefPtr<EventListener>& l) {
        if (l->_node != node) return false;
        removed.push_back(l);
        return true;
    });
    for (const auto& listener : removed) unregister(listener.get());
    if (!recursive) return;
    for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
}

void EventDispatcher::removeEventListenersForListenerId(const std::string& listenerId) {
    std::vector<RefPtr<EventListener>> removed;
    std::erase_if(_listeners, [&](const RefPtr<EventListener>& l) {
        if (l->_listenerId != listenerId) return false;
        removed.push_back(l);
        return true;
    });
    for (const auto& listener : removed) unregister(listener.get());
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<RefPtr<EventListener>> removed;
    removed.swap(_listeners);
    for (const auto& listener : removed) unregister(listener.get());
}

// Counts disabled listeners and those on paused nodes as well, unlike getListeners.
bool EventDispatcher::hasEventListener(const std::string& listenerId) const {
    return std::any_of(_listeners.begin(), _listeners.end(),
                       [&](const auto& l) { return l->_listenerId == listenerId; });
}

// --- ordering ---

bool EventDispatcher::isCallable(const EventListener& listener) const {
    if (!_enabled || !listener._registered || !listener._enabled) return false;
    const Node* node = listener._node;
    return !node || (node->isRunning() && !node->isPaused());
}

// A list with at most one scene-graph listener stays valid whatever the tree does, since moving
// nodes cannot change its order. Otherwise both the tree version and the running scene must match
// those at sorting time.
bool EventDispatcher::isCurrent(const SortedList& sorted) const {
    if (!sorted.listeners) return false;
    if (!sorted.followsSceneGraph) return true;
    return sorted.treeVersion == Node::getTreeVersion() && sorted.scene == Director::getInstance()->getRunningScene();
}

std::shared_ptr<const EventDispatcher::ListenerList> EventDispatcher::sortedListeners(const std::string* listenerId) {
    // An id seen for the first time gets an empty entry here, whose null list then counts as not
    // current and is filled.
    SortedList& sorted = listenerId ? _sortedById[*listenerId] : _sortedAll;
    if (!isCurrent(sorted)) sortInto(sorted, listenerId);
    return sorted.listeners;
}

void EventDispatcher::sortInto(SortedList& sorted, const std::string* listenerId) {
    _lowFixed.clear();
    _sceneGraph.clear();
    _highFixed.clear();
    // Fixed priority 0 counts as high: with fixed listeners at -5, 0 and 3 and one on a node, the
    // order is -5, the node's, 0, 3.
    for (const RefPtr<EventListener>& listener : _listeners) {
        if (listenerId && listener->_listenerId != *listenerId) continue;
        if (listener->_node) {
            _sceneGraph.push_back(listener);
        } else if (listener->_fixedPriority < 0) {
            _lowFixed.push_back(listener);
        } else {
            _highFixed.push_back(listener);
        }
    }
    auto byFixedPriority = [](const RefPtr<EventListener>& a, const RefPtr<EventListener>& b) {
        return a->_fixedPriority != b->_fixedPriority ? a->_fixedPriority < b->_fixedPriority
                                                      : a->_registrationOrder < b->_registrationOrder;
    };
    std::sort(_lowFixed.begin(), _lowFixed.end(), byFixedPriority);
    std::sort(_highFixed.begin(), _highFixed.end(), byFixedPriority);
    sortBySceneGraph(_sceneGraph);
    const std::size_t sceneGraphCount = _sceneGraph.size();

    // A list no dispatch is walking is refilled in place; otherwise the walk keeps the old one.
    if (!sorted.listeners || sorted.listeners.use_count() > 1) sorted.listeners = std::make_shared<ListenerList>();
    ListenerList& all = *sorted.listeners;
    all.clear();
    for (ListenerList* group : {&_lowFixed, &_sceneGraph, &_highFixed}) {
        for (RefPtr<EventListener>& listener : *group) all.push_back(std::move(listener));
        group->clear();
    }
    sorted.followsSceneGraph = sceneGraphCount > 1;
    // Stamped after the sort, which itself calls sortAllChildren on the tree, so the stamp matches
    // the order the ranks were taken from.
    sorted.treeVersion = Node::getTreeVersion();
    sorted.scene = Director::getInstance()->getRunningScene();
}

void EventDispatcher::sortBySceneGraph(ListenerList& listeners) {
    Scene* scene = Director::getInstance()->getRunningScene();
    // Without a running scene the group keeps the order of _listeners, which is that of
    // registration.
    if (listeners.size() < 2 || !scene) return;
    _rankedNodes.clear();
    for (const RefPtr<EventListener>& listener : listeners) _rankedNodes.push_back(listener->_node);
    std::sort(_rankedNodes.begin(), _rankedNodes.end());
    _rankedNodes.erase(std::unique(_rankedNodes.begin(), _rankedNodes.end()), _rankedNodes.end());
    _ranks.assign(_rankedNodes.size(), kUnranked);
    std::size_t next = kUnranked + 1;
    rankInDrawingOrder(scene, _rankedNodes, _ranks, next);
    auto rank = [&](const RefPtr<EventListener>& l) {
        const auto found = std::lower_bound(_rankedNodes.begin(), _rankedNodes.end(), l->_node);
        return _ranks[static_cast<std::size_t>(found - _rankedNodes.begin())];
    };
    // The node drawn last is on top and is asked first; nodes outside the scene go last; ties in
    // order of registration.
    std::sort(listeners.begin(), listeners.end(), [&](const auto& a, const auto& b) {
        const std::size_t ra = rank(a), rb = rank(b);
        return ra != rb ? ra > rb : a->_registrationOrder < b->_registrationOrder;
    });
}

std::vector<RefPtr<EventListener>> EventDispatcher::getListeners(const std::string& listenerId) {
    // A copy, so dropping uncallable entries leaves the cached order intact; its references keep
    // the listeners alive for the caller.
    std::vector<RefPtr<EventListener>> listeners = *sortedListeners(&listenerId);
    std::erase_if(listeners, [&](const auto& l) { return !isCallable(*l); });
    return listeners;
}

// --- delivery ---

void EventDispatcher::dispatchEvent(Event& event) {
    if (!_enabled) return;
    const std::shared_ptr<const ListenerList> sorted = sortedListeners(&event.getListenerId());
    for (const RefPtr<EventListener>& listener : *sorted) {
        // Asked anew before each call, since an earlier handler may have disabled or removed this
        // listener, paused its node or disabled the dispatcher.
        if (!isCallable(*listener)) continue;
        event.setCurrentTarget(listener->_node);
        listener->onEvent(event);
        if (event.isStopped()) break;
    }
    // The event belongs to the caller and outlives the walk, so it keeps no node pointer from it.
    event.setCurrentTarget(nullptr);
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    // Lives on the stack for this dispatch, so handlers must not keep the pointer.
    EventCustom event(eventName, userData);
    dispatchEvent(event);
}

void EventDispatcher::dispatchKey(KeyCode keyCode, bool pressed) {
    EventKeyboard event(keyCode, pressed);
    dispatchEvent(event);
}

void EventDispatcher::dispatchMouseScroll(const Vec2& location, const Vec2& scroll) {
    EventMouse event(location, scroll);
    dispatchEvent(event);
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int touchId, const Vec2& location) {
    auto found = _activeTouches.find(touchId);
    if (phase == TouchPhase::Began) {
        // A second Began for id 3, last seen at (10, 20), first sends a Cancelled at (10, 20),
        // which ends the old claims; the new press then gets a fresh Touch.
        if (found != _activeTouches.end()) dispatchTouch(TouchPhase::Cancelled, touchId, found->second->getLocation());
        RefPtr<Touch> touch(Touch::create(touchId, location));
        _activeTouches[touchId] = touch;
        dispatchTouchBegan(touch.get());
        return;
    }
    if (found == _activeTouches.end()) return;
    // Keeps the touch alive through the handlers once its map entry is gone.
    RefPtr<Touch> touch = found->second;
    touch->moveTo(location);
    const bool finishing = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    // Erased before delivery, so a handler sees the touch as no longer active and a nested move or
    // end for this id is ignored.
    if (finishing) _activeTouches.erase(found);
    dispatchClaimedTouch(phase, touch.get());
    if (!finishing) return;
    // Claims held by listeners that were skipped (disabled, paused) end with the touch too.
    for (const RefPtr<EventListener>& listener : _listeners) {
        if (auto* one = dynamic_cast<EventListenerTouchOneByOne*>(listener.get())) {
            std::erase(one->_claimedTouches, touchId);
        }
    }
}

void EventDispatcher::dispatchTouchBegan(Touch* touch) {
    if (!_enabled) return;
    EventTouch event(TouchPhase::Began, touch);
    const std::shared_ptr<const ListenerList> sorted = sortedListeners(&EventTouch::listenerIdString());
    for (const RefPtr<EventListener>& listener : *sorted) {
        auto* one = dynamic_cast<EventListenerTouchOneByOne*>(listener.get());
        if (!one || !isCallable(*one) || !one->onTouchBegan) continue;
        event.setCurrentTarget(one->getAssociatedNode());
        // A copy, since the handler may assign to onTouchBegan while it runs.
        const EventListenerTouchOneByOne::BeganHandler began = one->onTouchBegan;
        const bool claimed = began(touch, &event);
        // A handler may remove its own listener and still return true; unregister has cleared its
        // claims by then, so none is added. The hasClaimed check keeps an id from being listed
        // twice.
        if (claimed && one->_registered && !one->hasClaimed(touch->getId())) {
            one->_claimedTouches.push_back(touch->getId());
        }
        if ((claimed && one->_swallowTouches) || event.isStopped()) break;
    }
}

void EventDispatcher::dispatchClaimedTouch(TouchPhase phase, Touch* touch) {
    if (!_enabled) return;
    EventTouch event(phase, touch);
    const bool finishing = phase != TouchPhase::Moved;
    const std::shared_ptr<const ListenerList> sorted = sortedListeners(&EventTouch::listenerIdString());
    for (const RefPtr<EventListener>& listener : *sorted) {
        auto* one = dynamic_cast<EventListenerTouchOneByOne*>(listener.get());
        if (!one || !one->hasClaimed(touch->getId()) || !isCallable(*one)) continue;
        if (finishing) std::erase(one->_claimedTouches, touch->getId());
        const EventListenerTouchOneByOne::Handler handler =
            phase == TouchPhase::Moved ? one->onTouchMoved
            : phase == TouchPhase::Ended ? one->onTouchEnded
                                         : one->onTouchCancelled;
        event.setCurrentTarget(one->getAssociatedNode());
        if (handler) handler(touch, &event);
        // Mirrors the Began walk, which a swallowing claimer also ends; claims left below are
        // cleared by dispatchTouch once the touch finishes.
        if (one->_swallowTouches || event.isStopped()) break;
    }
}

}  // namespace engine
