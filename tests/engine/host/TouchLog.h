/*
 * Registers a touch and a keyboard listener and appends what they hear to public vectors, which
 * tests read directly or through phases() and ids(). The listeners share the object's lifetime:
 * the constructor adds them and the destructor removes them, so the director must keep the same
 * dispatcher in between. Touches and keys go into separate vectors, so their order relative to
 * each other is not kept.
 */
#pragma once
// Every touch and key the director's dispatcher delivers, with its id and design location.
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"

namespace testsupport {

struct TouchRecord {
    std::string phase;
    int id = 0;
    engine::Vec2 at;
};

class TouchLog {
public:
    // Listens from now until destroyed.
    TouchLog() {
        engine::EventDispatcher& dispatcher = *engine::Director::getInstance()->getEventDispatcher();
        auto* touches = engine::EventListenerTouchOneByOne::create();
        _touchListener = touches;
        touches->onTouchBegan = [this](engine::Touch* t, engine::Event*) { return add("began", t); };
        touches->onTouchMoved = [this](engine::Touch* t, engine::Event*) { add("moved", t); };
        touches->onTouchEnded = [this](engine::Touch* t, engine::Event*) { add("ended", t); };
        touches->onTouchCancelled = [this](engine::Touch* t, engine::Event*) { add("cancelled", t); };
        dispatcher.addEventListenerWithFixedPriority(touches, 1);
        auto* keys = engine::EventListenerKeyboard::create();
        _keyListener = keys;
        keys->onKeyPressed = [this](engine::KeyCode code, engine::Event*) { keysDown.push_back(code); };
        keys->onKeyReleased = [this](engine::KeyCode code, engine::Event*) { keysUp.push_back(code); };
        dispatcher.addEventListenerWithFixedPriority(keys, 1);
    }
    ~TouchLog() {
        engine::EventDispatcher& dispatcher = *engine::Director::getInstance()->getEventDispatcher();
        // The callbacks hold this, so they must be gone from the dispatcher before the vectors
        // they write to are.
        dispatcher.removeEventListener(_touchListener.get());
        dispatcher.removeEventListener(_keyListener.get());
    }
    // A copy would have vectors that no callback fills, and its destructor would remove the
    // original's listeners. Deleting these also leaves the class without moves.
    TouchLog(const TouchLog&) = delete;
    TouchLog& operator=(const TouchLog&) = delete;

    std::vector<std::string> phases() const {
        std::vector<std::string> all;
        for (const TouchRecord& r : touches) all.push_back(r.phase);
        return all;
    }
    std::vector<int> ids() const {
        std::vector<int> all;
        for (const TouchRecord& r : touches) all.push_back(r.id);
        return all;
    }
    // Empties the records but leaves the listeners in place, so logging goes on.
    void clear() {
        touches.clear();
        keysDown.clear();
        keysUp.clear();
    }

    std::vector<TouchRecord> touches;
    std::vector<engine::KeyCode> keysDown, keysUp;

private:
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
    engine::RefPtr<engine::EventListenerKeyboard> _keyListener;

    // Takes the id and location at delivery, so a record keeps the point of its own phase as the
    // touch moves on. The result matters to onTouchBegan alone; the other callbacks ignore it.
    bool add(const char* phase, engine::Touch* touch) {
        touches.push_back({phase, touch->getId(), touch->getLocation()});
        return true;
    }
};

}  // namespace testsupport
