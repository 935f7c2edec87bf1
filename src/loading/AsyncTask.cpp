#include "loading/AsyncTask.h"

#include <new>

#include "engine/base/HandOut.h"
#include "engine/core/Scheduler.h"
#include "loading/ThreadWapper.h"

namespace {

// Adopts the one reference a holder made by createOwned carries.
template <typename Holder>
engine::RefPtr<Holder> adopt(Holder* holder) {
    engine::RefPtr<Holder> owned(holder);
    if (holder) holder->release();
    return owned;
}

}  // namespace

AsyncTask* AsyncTask::create(DoInBackground doInBackground) {
    return create(nullptr, std::move(doInBackground), nullptr, nullptr);
}

AsyncTask* AsyncTask::create(PreExecute preExecute, DoInBackground doInBackground, PostExecute postExecute) {
    return create(std::move(preExecute), std::move(doInBackground), nullptr, std::move(postExecute));
}

AsyncTask* AsyncTask::create(PreExecute preExecute, DoInBackground doInBackground, ProgressUpdate progressUpdate,
                             PostExecute postExecute) {
    return engine::handOut(new (std::nothrow) AsyncTask(), &AsyncTask::init, std::move(preExecute),
                           std::move(doInBackground), std::move(progressUpdate), std::move(postExecute));
}

AsyncTask::~AsyncTask() = default;

void AsyncTask::init(PreExecute pre, DoInBackground job, ProgressUpdate progress, PostExecute post) {
    preExecute = std::move(pre);
    doInBackground = std::move(job);
    progressUpdate = std::move(progress);
    postExecute = std::move(post);
    result.reset();
    params.reset();
    executed = false;
}

void AsyncTask::execute(void* argument) {
    if (executed) return;
    retain();  // the task's own reference, dropped once its result is delivered
    executed = true;
    if (argument) params = adopt(ObjectExecute::createOwned(argument));
    if (preExecute) {
        engine::Scheduler::runOnMainThread([task = engine::RefPtr<AsyncTask>(this)] { task->preExecute(); });
    }
    ThreadWapper::create(this, [](void* task) -> void* {
        doBgStatic(static_cast<AsyncTask*>(task));
        return nullptr;
    });
}

void AsyncTask::doBgStatic(AsyncTask* task) {
    void* value = task->doInBackground ? task->doInBackground(task, task->params ? task->params->get() : nullptr) : nullptr;
    if (value) task->result = adopt(ObjectRe::createOwned(value));
    task->params.reset();
    if (task->postExecute) {
        engine::Scheduler::runOnMainThread([task] { task->onPost(); });
    } else {
        task->release();
    }
}

void AsyncTask::publishProgress(engine::Ref* progress) {
    if (!progressUpdate) return;
    {
        std::lock_guard lock(progressMutex);
        progressQueue.emplace_back(progress);
    }
    engine::Scheduler::runOnMainThread([task = engine::RefPtr<AsyncTask>(this)] { task->onProgress(); });
}

// Delivers every report queued so far, oldest first; the lock is not held while the call-back runs.
void AsyncTask::onProgress() {
    for (;;) {
        engine::RefPtr<engine::Ref> progress;
        {
            std::lock_guard lock(progressMutex);
            if (progressQueue.empty()) return;
            progress = std::move(progressQueue.front());
            progressQueue.pop_front();
        }
        progressUpdate(progress.get());
    }
}

void AsyncTask::onPost() {
    if (postExecute) postExecute(result ? result->get() : nullptr);
    result.reset();
    release();
}
