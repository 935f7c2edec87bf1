#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/PointerSet.h"

namespace engine {

// Per-target timed callbacks, keyed by (target, key), and per-target update callbacks ordered by
// priority. Targets are opaque pointers and are not retained: whoever schedules for a target
// unschedules it before the target dies (nodes do so on cleanup and destruction).
//
// Each frame update callbacks run first (lowest priority first, ties in order of scheduling), then
// the timed callbacks (targets in order of their first scheduling). Scheduling and unscheduling
// from inside a callback is safe: a callback scheduled during an update first runs on the next
// update; one unscheduled is not called again.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls `callback` every `interval` seconds (0: every frame) after a first wait of `delay`,
    // `repeat` + 1 times in all (kRepeatForever: until unscheduled). The callback receives the time
    // since its previous call (or since it was scheduled). Scheduling an existing (target, key)
    // replaces it. `paused` pauses the target (it never resumes it).
    void schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(Callback callback, const void* target, float interval, bool paused, const std::string& key) {
        schedule(std::move(callback), target, interval, kRepeatForever, 0, paused, key);
    }
    void scheduleOnce(Callback callback, const void* target, float delay, const std::string& key) {
        schedule(std::move(callback), target, 0, 0, delay, false, key);
    }
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    // One update callback per target, called every frame with the frame's dt.
    void scheduleUpdate(Callback callback, const void* target, int priority, bool paused);
    void unscheduleUpdate(const void* target);
    bool isUpdateScheduled(const void* target) const;

    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    // Unschedules everything of `target` and forgets its pause state (for a target that dies).
    void removeTarget(const void* target);

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Multiplies the dt passed to callbacks (1 by default).
    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    // Runs `task` on the main thread at the start of the next frame; safe from any thread.
    static void runOnMainThread(std::function<void()> task);

    void update(float dt);

private:
    struct Timer;
    struct TargetTimers;
    struct UpdateEntry;

    Timer* findTimer(const std::string& key, const void* target) const;
    void insertSorted(std::shared_ptr<UpdateEntry> entry);
    void markRemoved(bool& removed);
    // Drops what was unscheduled and files updates scheduled during an update.
    void compact();

    float _timeScale = 1;
    bool _updating = false;
    bool _needsCompact = false;  // something was unscheduled since the last compact()
    std::uint64_t _nextSequence = 0;
    // Every node that leaves the scene pauses: a set that does not allocate per target.
    PointerSet _pausedTargets;
    // Timed callbacks, per target in order of first scheduling.
    std::vector<std::shared_ptr<TargetTimers>> _timerTargets;
    std::unordered_map<const void*, std::shared_ptr<TargetTimers>> _timersByTarget;
    // Update callbacks sorted by (priority, sequence).
    std::vector<std::shared_ptr<UpdateEntry>> _updates;
    std::unordered_map<const void*, std::shared_ptr<UpdateEntry>> _updateByTarget;
    // Update callbacks scheduled while updating; they join _updates afterwards.
    std::vector<std::shared_ptr<UpdateEntry>> _pendingUpdates;
};

}  // namespace engine
