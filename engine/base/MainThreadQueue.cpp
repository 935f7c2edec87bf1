/*
 * Gathers tasks under a lock and runs them in batches on the thread that calls runPending.
 */
#include "engine/base/MainThreadQueue.h"

namespace engine {

MainThreadQueue& MainThreadQueue::instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::post(std::function<void()> task) {
    std::lock_guard lock(_mutex);
    _tasks.push_back(std::move(task));
}

void MainThreadQueue::runPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        // Taking the whole list lets tasks run unlocked, so they can post again, and clear no
        // longer affects this batch.
        batch.swap(_tasks);
    }
    for (auto& task : batch) task();
}

std::size_t MainThreadQueue::pendingCount() const {
    std::lock_guard lock(_mutex);
    return _tasks.size();
}

void MainThreadQueue::clear() {
    std::lock_guard lock(_mutex);
    _tasks.clear();
}

}  // namespace engine
