/*
 * Declares the adapter through which nodes reach the engine without including the director or its
 * managers. It holds nothing but a reference to the director, and its private accessors fetch the
 * current manager for each request.
 */
#pragma once
#include "engine/scene/NodeServices.h"

namespace engine {

// Forward declarations are enough, as only references to these types appear here.
class ActionManager;
class Director;
class Scheduler;

// Node services over the director's scheduler, action manager and event dispatcher. They are looked
// up at every call: a director reset replaces them. The director owns this and never goes.
class DirectorNodeServices final : public NodeServices {
public:
    // Called from within the director's own constructor, so it may store the reference but must
    // not use the director yet.
    explicit DirectorNodeServices(const Director& director) : _director(director) {}

    void scheduleUpdate(Callback callback, Node* target, bool paused) override;
    void unscheduleUpdate(Node* target) override;
    // `key` names the callback within its target: pass the same pair to unschedule or isScheduled.
    void scheduleRepeating(Callback callback, Node* target, float interval, bool paused,
                           const std::string& key) override;
    void scheduleOnce(Callback callback, Node* target, float delay, bool paused, const std::string& key) override;
    void unschedule(const std::string& key, Node* target) override;
    bool isScheduled(const std::string& key, const Node* target) const override;
    void unscheduleAll(Node* target) override;

    void addAction(Action* action, Node* target, bool paused) override;
    void removeAction(Action* action) override;
    void removeAllActions(Node* target) override;
    void removeActionByTag(int tag, Node* target) override;
    void removeAllActionsByTag(int tag, Node* target) override;
    Action* getActionByTag(int tag, const Node* target) const override;
    std::size_t getNumberOfRunningActions(const Node* target) const override;

    // Covers callbacks and actions, but not event listeners.
    void pauseTarget(Node* target) override;
    void resumeTarget(Node* target) override;
    // Goes further than unscheduleAll and removeAllActions together, as it also removes the
    // target's event listeners.
    void forgetTarget(Node* target) override;

    Size getWinSize() const override;

private:
    // The references are for immediate use: one kept across a director reset would refer to a
    // destroyed manager.
    Scheduler& scheduler() const;
    ActionManager& actions() const;

    const Director& _director;
};

}  // namespace engine
