/*
 * Forwards what nodes ask for to the director's current managers. Timing requests go to the
 * scheduler and action requests to the action manager, while pausing, resuming and forgetting a
 * target have to reach more than one of them. Nothing is cached or stored here, so results and
 * edge cases are those of the manager called.
 */
#include "engine/core/DirectorNodeServices.h"

#include "engine/actions/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"

namespace engine {

// The director is held as const, yet its getters return non-const managers, which is why const
// methods here can hand them out.
Scheduler& DirectorNodeServices::scheduler() const { return *_director.getScheduler(); }

ActionManager& DirectorNodeServices::actions() const { return *_director.getActionManager(); }

void DirectorNodeServices::scheduleUpdate(Callback callback, Node* target, bool paused) {
    scheduler().scheduleUpdate(std::move(callback), target, 0, paused);
}

void DirectorNodeServices::unscheduleUpdate(Node* target) { scheduler().unscheduleUpdate(target); }

void DirectorNodeServices::scheduleRepeating(Callback callback, Node* target, float interval, bool paused,
                                             const std::string& key) {
    // Repeats without end and with no delay beyond the interval; `key` together with `target` is
    // what unschedule and isScheduled later use to find the callback.
    scheduler().schedule(std::move(callback), target, interval, Scheduler::kRepeatForever, 0, paused, key);
}

void DirectorNodeServices::scheduleOnce(Callback callback, Node* target, float delay, bool paused,
                                        const std::string& key) {
    // The same call with the roles turned round: interval 0, no repeats, and the wait given as the
    // delay. A delay of 2 thus passes 0, 0, 2 where scheduleRepeating passes its interval,
    // kRepeatForever and 0.
    scheduler().schedule(std::move(callback), target, 0, 0, delay, paused, key);
}

void DirectorNodeServices::unschedule(const std::string& key, Node* target) { scheduler().unschedule(key, target); }

bool DirectorNodeServices::isScheduled(const std::string& key, const Node* target) const {
    return scheduler().isScheduled(key, target);
}

// Touches scheduled callbacks only; the target's actions and listeners stay.
void DirectorNodeServices::unscheduleAll(Node* target) { scheduler().unscheduleAllForTarget(target); }

void DirectorNodeServices::addAction(Action* action, Node* target, bool paused) {
    actions().addAction(action, target, paused);
}

void DirectorNodeServices::removeAction(Action* action) { actions().removeAction(action); }

void DirectorNodeServices::removeAllActions(Node* target) { actions().removeAllActionsFromTarget(target); }

void DirectorNodeServices::removeActionByTag(int tag, Node* target) { actions().removeActionByTag(tag, target); }

void DirectorNodeServices::removeAllActionsByTag(int tag, Node* target) {
    actions().removeAllActionsByTag(tag, target);
}

Action* DirectorNodeServices::getActionByTag(int tag, const Node* target) const {
    return actions().getActionByTag(tag, target);
}

std::size_t DirectorNodeServices::getNumberOfRunningActions(const Node* target) const {
    return actions().getNumberOfRunningActionsInTarget(target);
}

void DirectorNodeServices::pauseTarget(Node* target) {
    // Scheduler and action manager are paused together so that a node's callbacks and actions stop
    // as one; resumeTarget must mirror both calls. Event listeners aren't affected by either.
    scheduler().pauseTarget(target);
    actions().pauseTarget(target);
}

void DirectorNodeServices::resumeTarget(Node* target) {
    scheduler().resumeTarget(target);
    actions().resumeTarget(target);
}

// Clears the target from all three managers. They are handed raw node pointers, so a manager added
// to the director that also keeps targets needs its own call here.
void DirectorNodeServices::forgetTarget(Node* target) {
    actions().removeAllActionsFromTarget(target);
    scheduler().removeTarget(target);
    _director.getEventDispatcher()->removeEventListenersForTarget(target);
}

// Returns the fixed design size, which doesn't change with the frame's size in pixels.
Size DirectorNodeServices::getWinSize() const { return _director.getWinSize(); }

}  // namespace engine
