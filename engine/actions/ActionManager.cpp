#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

namespace engine {

namespace {

// The actions of one target, in the order they were added.
struct TargetEntry {
    Node* target = nullptr;  // a key only: never dereferenced here
    std::vector<RefPtr<Action>> actions;
    bool paused = false;
};

// One action to step this frame, with the run it belonged to when the frame began.
struct PendingStep {
    RefPtr<Action> action;
    std::uint32_t runCount;
};

}  // namespace

struct ActionManager::State {
    using Index = std::unordered_map<const Node*, TargetEntry*>;

    // Targets in the order they got their first action, so every run steps them in the same order.
    std::vector<std::unique_ptr<TargetEntry>> entries;
    Index byTarget;
    // Entries and index nodes that no target uses, kept for reuse with their memory: every node
    // that leaves the scene pauses and so briefly needs both, and so does every new node's first
    // action.
    std::vector<std::unique_ptr<TargetEntry>> spareEntries;
    std::vector<Index::node_type> spareIndexNodes;
    // Storage reused by update(), which holds a reference to every action it steps.
    std::vector<PendingStep> pending;

    TargetEntry* find(const Node* target) const {
        auto it = byTarget.find(target);
        return it == byTarget.end() ? nullptr : it->second;
    }

    TargetEntry& obtain(Node* target, bool paused) {
        if (TargetEntry* entry = find(target)) return *entry;
        std::unique_ptr<TargetEntry> entry = takeSpareEntry();
        entry->target = target;
        entry->paused = paused;
        TargetEntry& ref = *entry;
        index(target, entry.get());
        entries.push_back(std::move(entry));
        return ref;
    }

    // The entry's actions must be gone already (moved out or detached).
    void erase(const TargetEntry& entry) {
        spareIndexNodes.push_back(byTarget.extract(entry.target));
        auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.get() == &entry; });
        spareEntries.push_back(std::move(*it));
        entries.erase(it);
    }

    std::unique_ptr<TargetEntry> takeSpareEntry() {
        if (spareEntries.empty()) return std::make_unique<TargetEntry>();
        std::unique_ptr<TargetEntry> entry = std::move(spareEntries.back());
        spareEntries.pop_back();
        return entry;
    }

    void index(const Node* target, TargetEntry* entry) {
        if (spareIndexNodes.empty()) {
            byTarget.emplace(target, entry);
            return;
        }
        Index::node_type node = std::move(spareIndexNodes.back());
        spareIndexNodes.pop_back();
        node.key() = target;
        node.mapped() = entry;
        byTarget.insert(std::move(node));
    }

    // An entry is kept while it has actions or remembers a pause.
    void eraseIfUnused(const TargetEntry& entry) {
        if (entry.actions.empty() && !entry.paused) erase(entry);
    }

    static bool holds(const TargetEntry& entry, const Action* action) {
        return std::any_of(entry.actions.begin(), entry.actions.end(), [&](const auto& a) { return a.get() == action; });
    }

    // Takes the action out of its entry (which it must be in) and stops it. The caller's reference,
    // if any, keeps it alive through stop().
    void detach(TargetEntry& entry, Action* action) {
        RefPtr<Action> keep(action);
        auto it = std::find_if(entry.actions.begin(), entry.actions.end(), [&](const auto& a) { return a.get() == action; });
        entry.actions.erase(it);
        eraseIfUnused(entry);
        keep->stop();
    }
};

ActionManager::ActionManager() : _state(std::make_unique<State>()) {}

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    if (const TargetEntry* owner = _state->find(action->getOriginalTarget()); owner && State::holds(*owner, action)) {
        log("ActionManager: action is already running; not added again");
        return;
    }
    // A target paused either way (by the caller's flag or through pauseTarget) holds the action.
    TargetEntry& entry = _state->obtain(target, paused);
    entry.paused = entry.paused || paused;
    entry.actions.emplace_back(action);
    action->setOriginalTarget(target);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    TargetEntry* entry = _state->find(action->getOriginalTarget());
    if (entry && State::holds(*entry, action)) _state->detach(*entry, action);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    TargetEntry* entry = _state->find(target);
    if (!entry) return;
    // Stop after unlinking: a stop cannot reach back into this entry.
    std::vector<RefPtr<Action>> actions;
    actions.swap(entry->actions);
    _state->erase(*entry);
    for (const auto& action : actions) action->stop();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (tag == Action::kInvalidTag) return;
    if (TargetEntry* entry = _state->find(target)) {
        for (const auto& action : entry->actions) {
            if (action->getTag() == tag) {
                _state->detach(*entry, action.get());
                return;
            }
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    if (tag == Action::kInvalidTag) return;
    TargetEntry* entry = _state->find(target);
    if (!entry) return;
    std::vector<RefPtr<Action>> matching;
    for (const auto& action : entry->actions) {
        if (action->getTag() == tag) matching.push_back(action);
    }
    for (const auto& action : matching) removeAction(action.get());
}

void ActionManager::removeAllActions() {
    std::vector<RefPtr<Action>> actions;
    for (const auto& entry : _state->entries) {
        for (const auto& action : entry->actions) actions.push_back(action);
    }
    _state->entries.clear();
    _state->byTarget.clear();
    for (const auto& action : actions) action->stop();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (tag == Action::kInvalidTag) return nullptr;
    if (const TargetEntry* entry = _state->find(target)) {
        for (const auto& action : entry->actions) {
            if (action->getTag() == tag) return action.get();
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const TargetEntry* entry = _state->find(target);
    return entry ? entry->actions.size() : 0;
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t count = 0;
    for (const auto& entry : _state->entries) count += entry->actions.size();
    return count;
}

void ActionManager::pauseTarget(Node* target) {
    if (target) _state->obtain(target, true).paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetEntry* entry = _state->find(target)) {
        entry->paused = false;
        _state->eraseIfUnused(*entry);
    }
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const TargetEntry* entry = _state->find(target);
    return entry && entry->paused;
}

void ActionManager::update(float dt) {
    const float step = std::max(0.0f, dt);
    // Actions added during this update wait for the next one; actions removed during it (by a
    // call-back, or because their target died) are skipped before they are touched again.
    std::vector<PendingStep> pending;
    pending.swap(_state->pending);
    for (const auto& entry : _state->entries) {
        if (entry->paused) continue;
        for (const auto& action : entry->actions) pending.push_back({action, action->getRunCount()});
    }
    for (const PendingStep& item : pending) {
        Action* action = item.action.get();
        auto isCurrent = [&]() -> TargetEntry* {
            TargetEntry* entry = _state->find(action->getOriginalTarget());
            if (!entry || !State::holds(*entry, action) || action->getRunCount() != item.runCount) return nullptr;
            return entry;
        };
        const TargetEntry* entry = isCurrent();
        if (!entry || entry->paused) continue;
        action->step(step);
        if (TargetEntry* after = isCurrent(); after && action->isDone()) _state->detach(*after, action);
    }
    // Drop the references only now: releasing may destroy actions whose call-backs hold nodes.
    pending.clear();
    if (_state->pending.capacity() < pending.capacity()) _state->pending.swap(pending);
}

}  // namespace engine
