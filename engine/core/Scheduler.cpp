#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/base/MainThreadQueue.h"

namespace engine {

namespace {

// Frame times are sums of float steps: 60 x (1/60) may fall a hair short of 1. A tenth of a
// millisecond absorbs that without ever moving a call by a frame.
constexpr float kTimeEpsilon = 1e-4f;

bool reached(float elapsed, float target) { return elapsed + kTimeEpsilon >= target; }

}  // namespace

struct Scheduler::Timer {
    Callback callback;
    std::string key;
    float interval = 0;
    float delay = 0;
    unsigned repeat = 0;        // calls after the first; kRepeatForever for no end
    unsigned timesCalled = 0;
    bool waitingForDelay = false;
    float elapsed = 0;          // towards the next call, with the remainder carried over
    float sinceLastCall = 0;    // what the callback is given
    std::uint64_t sequence = 0; // order of scheduling; newer than the update's start waits a frame
    bool removed = false;

    // Advances by `dt` and makes at most one call per frame.
    bool dueAfter(float dt) {
        elapsed += dt;
        sinceLastCall += dt;
        if (waitingForDelay) {
            if (!reached(elapsed, delay)) return false;
            waitingForDelay = false;
            elapsed = std::max(0.0f, elapsed - delay);
            return true;
        }
        if (interval <= 0) {
            elapsed = 0;
            return true;
        }
        if (!reached(elapsed, interval)) return false;
        elapsed = std::fmod(std::max(0.0f, elapsed - interval), interval);
        return true;
    }

    bool finishedAfterCall() {
        ++timesCalled;
        sinceLastCall = 0;
        return repeat != kRepeatForever && timesCalled > repeat;
    }
};

struct Scheduler::TargetTimers {
    const void* target = nullptr;
    std::vector<std::shared_ptr<Timer>> timers;
};

struct Scheduler::UpdateEntry {
    Callback callback;
    const void* target = nullptr;
    int priority = 0;
    std::uint64_t sequence = 0;
    bool removed = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// --- timed callbacks ---

void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    if (!callback || !target) return;
    if (paused) pauseTarget(target);
    // A replacement is a new timer: the old one may be the callback that is running right now.
    if (Timer* existing = findTimer(key, target)) markRemoved(existing->removed);

    auto timer = std::make_shared<Timer>();
    timer->callback = std::move(callback);
    timer->key = key;
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->repeat = repeat;
    timer->waitingForDelay = delay > 0;
    timer->sequence = _nextSequence++;

    std::shared_ptr<TargetTimers>& entry = _timersByTarget[target];
    if (!entry) {
        entry = std::make_shared<TargetTimers>();
        entry->target = target;
        _timerTargets.push_back(entry);
    }
    entry->timers.push_back(std::move(timer));
    if (!_updating) compact();
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) const {
    auto it = _timersByTarget.find(target);
    if (it == _timersByTarget.end()) return nullptr;
    for (const auto& timer : it->second->timers) {
        if (!timer->removed && timer->key == key) return timer.get();
    }
    return nullptr;
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (Timer* timer = findTimer(key, target)) {
        markRemoved(timer->removed);
        if (!_updating) compact();
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const { return findTimer(key, target) != nullptr; }

// --- update callbacks ---

void Scheduler::scheduleUpdate(Callback callback, const void* target, int priority, bool paused) {
    if (!callback || !target) return;
    if (paused) pauseTarget(target);
    unscheduleUpdate(target);
    auto entry = std::make_shared<UpdateEntry>();
    entry->callback = std::move(callback);
    entry->target = target;
    entry->priority = priority;
    entry->sequence = _nextSequence++;
    _updateByTarget[target] = entry;
    // Entries added during an update wait for the next frame.
    if (_updating) {
        _pendingUpdates.push_back(std::move(entry));
    } else {
        insertSorted(std::move(entry));
    }
}

void Scheduler::insertSorted(std::shared_ptr<UpdateEntry> entry) {
    // Sorted by (priority, sequence): a new entry is last among its priority.
    auto at = std::upper_bound(_updates.begin(), _updates.end(), entry->priority,
                               [](int p, const std::shared_ptr<UpdateEntry>& e) { return p < e->priority; });
    _updates.insert(at, std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target) {
    auto it = _updateByTarget.find(target);
    if (it == _updateByTarget.end()) return;
    markRemoved(it->second->removed);
    _updateByTarget.erase(it);
    if (!_updating) compact();
}

bool Scheduler::isUpdateScheduled(const void* target) const { return _updateByTarget.count(target) != 0; }

// --- targets ---

void Scheduler::unscheduleAllForTarget(const void* target) {
    if (auto it = _timersByTarget.find(target); it != _timersByTarget.end()) {
        for (const auto& timer : it->second->timers) markRemoved(timer->removed);
    }
    if (auto it = _updateByTarget.find(target); it != _updateByTarget.end()) {
        markRemoved(it->second->removed);
        _updateByTarget.erase(it);
    }
    if (!_updating) compact();
}

void Scheduler::unscheduleAll() {
    for (const auto& entry : _timerTargets) {
        for (const auto& timer : entry->timers) markRemoved(timer->removed);
    }
    for (const auto& entry : _updates) markRemoved(entry->removed);
    for (const auto& entry : _pendingUpdates) markRemoved(entry->removed);
    _updateByTarget.clear();
    if (!_updating) compact();
}

void Scheduler::removeTarget(const void* target) {
    unscheduleAllForTarget(target);
    _pausedTargets.erase(target);
}

void Scheduler::pauseTarget(const void* target) {
    if (target) _pausedTargets.insert(target);
}

void Scheduler::resumeTarget(const void* target) { _pausedTargets.erase(target); }

bool Scheduler::isTargetPaused(const void* target) const { return _pausedTargets.contains(target); }

void Scheduler::runOnMainThread(std::function<void()> task) { MainThreadQueue::instance().post(std::move(task)); }

// --- the frame ---

void Scheduler::update(float dt) {
    const float scaled = std::max(0.0f, dt * _timeScale);
    _updating = true;

    // Each callback is called through a shared_ptr copy: unscheduling or replacing it from inside
    // leaves the running function alive until it returns. Anything scheduled from here on has a
    // sequence at or past `firstNew` and waits for the next update.
    const std::uint64_t firstNew = _nextSequence;
    for (std::size_t i = 0; i < _updates.size(); ++i) {
        const std::shared_ptr<UpdateEntry> entry = _updates[i];
        if (entry->removed || isTargetPaused(entry->target)) continue;
        entry->callback(scaled);
    }

    for (std::size_t t = 0; t < _timerTargets.size(); ++t) {
        const std::shared_ptr<TargetTimers> target = _timerTargets[t];
        for (std::size_t i = 0; i < target->timers.size(); ++i) {
            if (isTargetPaused(target->target)) break;
            const std::shared_ptr<Timer> timer = target->timers[i];
            if (timer->removed || timer->sequence >= firstNew || !timer->dueAfter(scaled)) continue;
            const float sinceLastCall = timer->sinceLastCall;
            if (timer->finishedAfterCall()) markRemoved(timer->removed);
            timer->callback(sinceLastCall);
        }
    }

    _updating = false;
    compact();
}

void Scheduler::markRemoved(bool& removed) {
    removed = true;
    _needsCompact = true;
}

void Scheduler::compact() {
    for (auto& entry : _pendingUpdates) {
        if (!entry->removed) insertSorted(std::move(entry));
    }
    _pendingUpdates.clear();
    if (!_needsCompact) return;
    _needsCompact = false;
    std::erase_if(_updates, [](const auto& entry) { return entry->removed; });

    for (const auto& target : _timerTargets) {
        std::erase_if(target->timers, [](const auto& timer) { return timer->removed; });
        if (target->timers.empty()) _timersByTarget.erase(target->target);
    }
    std::erase_if(_timerTargets, [](const auto& target) { return target->timers.empty(); });
}

}  // namespace engine
