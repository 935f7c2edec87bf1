#include "engine/platform/HttpClient.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/platform/HttpTransfer.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// With nothing in flight the thread sleeps until send() or shutdown() wakes it.
constexpr int kIdlePollMs = 60 * 1000;

CURLM* multiOf(void* handle) { return static_cast<CURLM*>(handle); }

void initialiseCurlOnce() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) log("HttpClient: curl could not be initialised");
}

}  // namespace

HttpClient& HttpClient::getInstance() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    initialiseCurlOnce();
    // Made before the client, so it is destroyed after it: the network thread posts into it.
    MainThreadQueue::instance();
}

HttpClient::~HttpClient() { shutdown(); }

void HttpClient::send(HttpRequest request, HttpCallback callback) {
    std::lock_guard lock(_mutex);
    if (_stopping) {
        log("HttpClient: shutting down, request for %s dropped", request.url.c_str());
        return;
    }
    const HttpLimits limits{request.connectTimeout.value_or(_connectTimeout), request.readTimeout.value_or(_readTimeout),
                            request.answerTimeout.value_or(_answerTimeout), request.maxBodyBytes.value_or(_maxBodyBytes)};
    _queued.push_back(std::make_unique<HttpTransfer>(std::move(request), std::move(callback), limits));
    if (_worker.joinable()) {
        curl_multi_wakeup(multiOf(_multi));
    } else {
        startWorker();
    }
}

void HttpClient::setTimeoutForConnect(int seconds) {
    std::lock_guard lock(_mutex);
    _connectTimeout = std::chrono::seconds(seconds);
}

int HttpClient::getTimeoutForConnect() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_connectTimeout.count());
}

void HttpClient::setTimeoutForRead(int seconds) {
    std::lock_guard lock(_mutex);
    _readTimeout = std::chrono::seconds(seconds);
}

int HttpClient::getTimeoutForRead() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_readTimeout.count());
}

void HttpClient::setTimeoutForAnswer(int seconds) {
    std::lock_guard lock(_mutex);
    _answerTimeout = std::chrono::seconds(seconds);
}

int HttpClient::getTimeoutForAnswer() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_answerTimeout.count());
}

void HttpClient::setMaxBodyBytes(std::size_t bytes) {
    std::lock_guard lock(_mutex);
    _maxBodyBytes = bytes;
}

std::size_t HttpClient::getMaxBodyBytes() const {
    std::lock_guard lock(_mutex);
    return _maxBodyBytes;
}

void HttpClient::shutdown() {
    {
        std::lock_guard lock(_mutex);
        if (_stopping || !_worker.joinable()) return;
        _stopping = true;
        curl_multi_wakeup(multiOf(_multi));
    }
    _worker.join();
    _active.clear();
    curl_multi_cleanup(multiOf(_multi));
    _multi = nullptr;
    std::lock_guard lock(_mutex);
    _queued.clear();
    _stopping = false;
}

void HttpClient::startWorker() {
    _multi = curl_multi_init();
    _worker = std::thread(&HttpClient::run, this);
}

void HttpClient::run() {
    while (adoptQueued()) {
        int running = 0;
        curl_multi_perform(multiOf(_multi), &running);
        finishCompleted();
        finishOverdue(Clock::now());
        curl_multi_poll(multiOf(_multi), nullptr, 0, pollTimeoutMs(Clock::now()), nullptr);
    }
    for (const auto& transfer : _active) curl_multi_remove_handle(multiOf(_multi), transfer->handle());
}

// Moves newly sent requests into the multi handle; false once the client is stopping.
bool HttpClient::adoptQueued() {
    std::vector<std::unique_ptr<HttpTransfer>> adopted;
    {
        std::lock_guard lock(_mutex);
        if (_stopping) return false;
        adopted.swap(_queued);
    }
    for (auto& transfer : adopted) {
        curl_multi_add_handle(multiOf(_multi), transfer->handle());
        _active.push_back(std::move(transfer));
    }
    return true;
}

void HttpClient::finishCompleted() {
    int remaining = 0;
    while (CURLMsg* message = curl_multi_info_read(multiOf(_multi), &remaining)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto found = std::find_if(_active.begin(), _active.end(),
                                  [&](const auto& transfer) { return transfer && transfer->handle() == message->easy_handle; });
        if (found == _active.end()) continue;
        const CURLcode result = message->data.result;
        finish(*found, (*found)->completed(result));
    }
    std::erase(_active, nullptr);
}

void HttpClient::finishOverdue(Clock::time_point now) {
    for (auto& transfer : _active) {
        if (transfer->deadline() <= now) finish(transfer, transfer->timedOut(now));
    }
    std::erase(_active, nullptr);
}

// Hands the answer and its callback to the main thread and drops the transfer (left null).
void HttpClient::finish(std::unique_ptr<HttpTransfer>& transfer, HttpResponse response) {
    curl_multi_remove_handle(multiOf(_multi), transfer->handle());
    MainThreadQueue::instance().post(
        [callback = transfer->takeCallback(), response = std::move(response)] {
            if (callback) callback(response);
        });
    transfer.reset();
}

int HttpClient::pollTimeoutMs(Clock::time_point now) const {
    auto wait = std::chrono::milliseconds(kIdlePollMs);
    for (const auto& transfer : _active) {
        wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(transfer->deadline() - now));
    }
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 0));
}

}  // namespace engine
