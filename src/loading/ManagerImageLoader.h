#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class ImageLoader;

// The picture download queue: one worker thread starts the newest waiting request whenever no
// download is in flight, so downloads never overlap. Everything but the worker's start of a
// download runs on the main thread. Made on first use and never released.
class ManagerImageLoader : public engine::Ref {
public:
    // Makes the manager on first use and starts its worker whenever it is not running.
    static ManagerImageLoader* getInstance();
    // The manager, or null before the first getInstance().
    static ManagerImageLoader* instance;

    // Main thread. Puts `loader` first in the waiting queue, holding it.
    void addImgLoaderToQueue(ImageLoader* loader);
    // Main thread. `loader` has had its answer: it leaves the in-progress list.
    void onfinishDown(ImageLoader* loader);
    // Any thread. A download has ended, so the next may start.
    void processFinishDownload();
    // Main thread. Ends every waiting request and detaches the one in flight, so that none of them
    // calls back or touches its node again; the one in flight still counts until its answer.
    void clearQueue();
    // Main thread. clearQueue(), then stops the worker and waits for it to end.
    void destroy();

    bool isRunning() const;
    int getActiveDownloads() const;

private:
    ManagerImageLoader() = default;
    void startWorker();
    void workerLoop();

    mutable std::mutex _mutex;                         // guards everything below but the thread
    std::condition_variable _threadConditionImg;       // new request, download ended, shutdown
    bool _running = false;
    std::deque<engine::RefPtr<ImageLoader>> _waiting;  // newest first
    std::vector<engine::RefPtr<ImageLoader>> _inProgress;
    int _activeDownloads = 0;
    std::thread _worker;  // main thread only
};
