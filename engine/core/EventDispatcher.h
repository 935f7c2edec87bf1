#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/EventListener.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Touch.h"

namespace engine {

class Event;
class EventListenerCustom;
class EventListenerTouchOneByOne;
class EventCustom;
class Node;

// Delivers touches, keys and other events to listeners, on the main thread.
//
// Order: fixed priorities below 0 (lowest first), then scene-graph listeners (the node drawn on top
// first, i.e. the reverse of drawing order), then fixed priorities 0 and above (lowest first); ties
// in order of registration. A listener is skipped while disabled, and a scene-graph listener while
// its node is not running or is paused. Listeners may be added, removed, enabled or disabled from
// inside handlers: a listener added during a dispatch first hears the next event; one removed is
// not called again.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Both retain the listener. Registering a listener twice, or one without its handlers
    // (checkAvailable() false), is refused with a log line.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // Makes, registers (fixed priority 1) and returns a listener for the custom events `eventName`.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> handler);

    // Removing a listener that is not registered is harmless.
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeEventListenersForListenerId(const std::string& listenerId);
    void removeCustomEventListeners(const std::string& eventName) { removeEventListenersForListenerId(eventName); }
    void removeAllEventListeners();

    // While disabled the dispatcher delivers nothing.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    // --- delivery ---
    // Calls EventListener::onEvent of every listener whose id equals the event's, in priority
    // order, until one stops propagation.
    void dispatchEvent(Event& event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // Input injection (the desktop host and the tests). `location` is in design space; the host
    // converts window pixels with Director::convertFrameToDesign. A touch id that is already down
    // is cancelled before it begins again; moves and ends of unknown ids are ignored.
    void dispatchTouch(TouchPhase phase, int touchId, const Vec2& location);
    void dispatchKey(KeyCode keyCode, bool pressed);
    // The mouse wheel turned by `scroll` notches with the pointer at `location` (design space).
    void dispatchMouseScroll(const Vec2& location, const Vec2& scroll);
    // Touches currently down, by id.
    std::size_t getActiveTouchCount() const { return _activeTouches.size(); }

    // --- queries (used by subsystems with their own event kinds, such as physics contacts) ---
    // The registered listeners of `listenerId` that would be called now, in priority order.
    std::vector<RefPtr<EventListener>> getListeners(const std::string& listenerId);
    // Calls `fn(T*)` for every registered listener of type T that would be called now, in
    // priority order. A listener removed or disabled by an earlier call is skipped.
    template <typename T, typename F>
    void forEachListener(F&& fn) {
        const std::shared_ptr<const ListenerList> sorted = sortedListeners(nullptr);
        for (const RefPtr<EventListener>& listener : *sorted) {
            if (!isCallable(*listener)) continue;
            if (T* typed = dynamic_cast<T*>(listener.get())) fn(typed);
        }
    }
    bool hasEventListener(const std::string& listenerId) const;
    std::size_t getListenerCount() const { return _listeners.size(); }

private:
    using ListenerList = std::vector<RefPtr<EventListener>>;
    // A priority order worked out once and kept until registrations change, or the scene graph
    // does while the order depends on it.
    struct SortedList {
        std::shared_ptr<ListenerList> listeners;
        std::uint64_t treeVersion = 0;
        const Node* scene = nullptr;
        bool followsSceneGraph = false;  // more than one scene-graph listener
    };

    void addListener(EventListener* listener, Node* node, int fixedPriority);
    void unregister(EventListener* listener);
    void registrationsChanged();
    // Registered listeners (of one id, or all when `listenerId` is null) in priority order. A
    // dispatch keeps the list it walks, so handlers that change registrations get a new one.
    std::shared_ptr<const ListenerList> sortedListeners(const std::string* listenerId);
    bool isCurrent(const SortedList& sorted) const;
    void sortInto(SortedList& sorted, const std::string* listenerId);
    void sortBySceneGraph(ListenerList& listeners);
    bool isCallable(const EventListener& listener) const;
    void dispatchTouchBegan(Touch* touch);
    void dispatchClaimedTouch(TouchPhase phase, Touch* touch);

    bool _enabled = true;
    std::uint64_t _nextRegistration = 0;
    std::vector<RefPtr<EventListener>> _listeners;  // in registration order
    SortedList _sortedAll;
    std::unordered_map<std::string, SortedList> _sortedById;
    // Working memory of sorting, kept between sorts.
    ListenerList _lowFixed, _sceneGraph, _highFixed;
    std::vector<const Node*> _rankedNodes;  // ascending addresses
    std::vector<std::size_t> _ranks;        // of _rankedNodes, in drawing order
    std::map<int, RefPtr<Touch>> _activeTouches;
};

}  // namespace engine
