#include "loading/ManagerImageLoader.h"

#include <algorithm>

#include "loading/ImageLoader.h"

ManagerImageLoader* ManagerImageLoader::instance = nullptr;

ManagerImageLoader* ManagerImageLoader::getInstance() {
    if (!instance) instance = new ManagerImageLoader;  // the process' reference, never released
    instance->startWorker();
    return instance;
}

void ManagerImageLoader::startWorker() {
    {
        std::lock_guard lock(_mutex);
        if (_running) return;
        _running = true;
    }
    _worker = std::thread([this] { workerLoop(); });
}

// One lock guards the lists, the count and the running flag, and the worker sleeps on it, so a
// signal can never fall between the worker's look at the queue and its sleep.
void ManagerImageLoader::workerLoop() {
    std::unique_lock lock(_mutex);
    while (_running) {
        if (_waiting.empty() || _activeDownloads > 0) {
            _threadConditionImg.wait(lock);
            continue;
        }
        ++_activeDownloads;
        _inProgress.push_back(std::move(_waiting.front()));
        _waiting.pop_front();
        // Under the lock, so the main thread cannot take the loader out of the in-progress list
        // (whose reference keeps it alive) while it starts.
        _inProgress.back()->startDownload();
    }
}

void ManagerImageLoader::addImgLoaderToQueue(ImageLoader* loader) {
    {
        std::lock_guard lock(_mutex);
        _waiting.emplace_front(loader);
    }
    _threadConditionImg.notify_one();
}

void ManagerImageLoader::onfinishDown(ImageLoader* loader) {
    engine::RefPtr<ImageLoader> finished;  // let go of outside the lock
    std::lock_guard lock(_mutex);
    const auto it = std::find(_inProgress.begin(), _inProgress.end(), loader);
    if (it == _inProgress.end()) return;
    finished = std::move(*it);
    _inProgress.erase(it);
}

void ManagerImageLoader::processFinishDownload() {
    {
        std::lock_guard lock(_mutex);
        if (_activeDownloads > 0) --_activeDownloads;
    }
    _threadConditionImg.notify_one();
}

void ManagerImageLoader::clearQueue() {
    std::deque<engine::RefPtr<ImageLoader>> waiting;
    std::vector<engine::RefPtr<ImageLoader>> inProgress;
    {
        std::lock_guard lock(_mutex);
        waiting.swap(_waiting);
        inProgress.swap(_inProgress);
    }
    for (const auto& loader : waiting) loader->cancel(false);
    for (const auto& loader : inProgress) loader->cancel(true);
}

void ManagerImageLoader::destroy() {
    clearQueue();
    {
        std::lock_guard lock(_mutex);
        _running = false;
    }
    _threadConditionImg.notify_one();
    if (_worker.joinable()) _worker.join();
}

bool ManagerImageLoader::isRunning() const {
    std::lock_guard lock(_mutex);
    return _running;
}

int ManagerImageLoader::getActiveDownloads() const {
    std::lock_guard lock(_mutex);
    return _activeDownloads;
}
