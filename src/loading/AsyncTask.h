#pragma once
#include <deque>
#include <functional>
#include <mutex>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "loading/ObjectExecute.h"
#include "loading/ObjectRe.h"

// A background job in three stages: preExecute on the main thread, the job on a worker thread of
// its own (it may publish progress), postExecute on the main thread with the job's result. Every
// call-back but the job reaches the main thread through the engine's scheduler. The task holds a
// reference on itself from execute() until its result is delivered, and each queued main-thread
// stage holds one too, so a task released by its worker still lives until its progress is shown.
class AsyncTask : public engine::Ref {
public:
    using PreExecute = std::function<void()>;
    using DoInBackground = std::function<void*(AsyncTask* task, void* argument)>;
    using ProgressUpdate = std::function<void(engine::Ref* progress)>;
    using PostExecute = std::function<void(void* result)>;

    // Autoreleased; null when memory runs out. Missing call-backs stay empty.
    static AsyncTask* create(DoInBackground doInBackground);
    static AsyncTask* create(PreExecute preExecute, DoInBackground doInBackground, PostExecute postExecute);
    static AsyncTask* create(PreExecute preExecute, DoInBackground doInBackground, ProgressUpdate progressUpdate,
                             PostExecute postExecute);
    ~AsyncTask() override;

    void init(PreExecute preExecute, DoInBackground doInBackground, ProgressUpdate progressUpdate,
              PostExecute postExecute);
    // Main thread. Starts the task once; later calls do nothing.
    void execute(void* argument);
    // The job's thread. Queues a report (`progress` may be null) for progressUpdate.
    void publishProgress(engine::Ref* progress);

    // The stages: main thread, main thread, worker thread.
    void onProgress();
    void onPost();
    static void doBgStatic(AsyncTask* task);

private:
    AsyncTask() = default;

    bool executed = false;
    PreExecute preExecute;
    DoInBackground doInBackground;
    ProgressUpdate progressUpdate;
    PostExecute postExecute;
    engine::RefPtr<ObjectRe> result;
    engine::RefPtr<ObjectExecute> params;

    enum ProgressMark { kWithoutObject = 0, kWithObject = 1 };
    std::mutex progressMutex;
    std::deque<engine::Ref*> progressObjects;  // one reference each; guarded by progressMutex
    std::deque<int> progressMarks;             // guarded by progressMutex
};
