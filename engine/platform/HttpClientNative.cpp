#include <algorithm>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpTransferNative.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// With nothing in flight the thread sleeps until send() or shutdown() wakes it.
constexpr int kIdlePollMs = 60 * 1000;

void initialiseCurlOnce() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) log("HttpClient: curl could not be initialised");
}

}  // namespace

// The transfers on curl's multi handle, run by one network thread.
struct HttpClient::Network {
    void start();
    void run();
    bool adoptQueued();
    void finishCompleted();
    void finishOverdue(Clock::time_point now);
    void finish(std::unique_ptr<HttpTransfer>& transfer, HttpResponse response);
    int pollTimeoutMs(Clock::time_point now) const;

    std::mutex mutex;
    std::vector<std::unique_ptr<HttpTransfer>> queued;  // guarded by mutex
    bool stopping = false;                               // guarded by mutex
    CURLM* multi = nullptr;  // set before the thread starts, cleared after join
    std::thread worker;
    std::vector<std::unique_ptr<HttpTransfer>> active;  // network thread only while it runs
};

HttpClient::HttpClient() : _network(std::make_unique<Network>()) {
    initialiseCurlOnce();
    // Made before the client, so it is destroyed after it: the network thread posts into it.
    MainThreadQueue::instance();
}

HttpClient::~HttpClient() { shutdown(); }

void HttpClient::send(HttpRequest request, HttpCallback callback) {
    const HttpLimits limits = limitsFor(request);
    Network& network = *_network;
    std::lock_guard lock(network.mutex);
    if (network.stopping) {
        log("HttpClient: shutting down, request for %s dropped", request.url.c_str());
        return;
    }
    network.queued.push_back(std::make_unique<HttpTransfer>(std::move(request), std::move(callback), limits));
    if (network.worker.joinable()) {
        curl_multi_wakeup(network.multi);
    } else {
        network.start();
    }
}

void HttpClient::shutdown() {
    Network& network = *_network;
    {
        std::lock_guard lock(network.mutex);
        if (network.stopping || !network.worker.joinable()) return;
        network.stopping = true;
        curl_multi_wakeup(network.multi);
    }
    network.worker.join();
    network.active.clear();
    curl_multi_cleanup(network.multi);
    network.multi = nullptr;
    std::lock_guard lock(network.mutex);
    network.queued.clear();
    network.stopping = false;
}

void HttpClient::Network::start() {
    multi = curl_multi_init();
    worker = std::thread(&Network::run, this);
}

void HttpClient::Network::run() {
    while (adoptQueued()) {
        int running = 0;
        curl_multi_perform(multi, &running);
        finishCompleted();
        finishOverdue(Clock::now());
        curl_multi_poll(multi, nullptr, 0, pollTimeoutMs(Clock::now()), nullptr);
    }
    for (const auto& transfer : active) curl_multi_remove_handle(multi, transfer->handle());
}

// Moves newly sent requests into the multi handle; false once the client is stopping.
bool HttpClient::Network::adoptQueued() {
    std::vector<std::unique_ptr<HttpTransfer>> adopted;
    {
        std::lock_guard lock(mutex);
        if (stopping) return false;
        adopted.swap(queued);
    }
    for (auto& transfer : adopted) {
        curl_multi_add_handle(multi, transfer->handle());
        active.push_back(std::move(transfer));
    }
    return true;
}

void HttpClient::Network::finishCompleted() {
    int remaining = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto found = std::find_if(active.begin(), active.end(),
                                  [&](const auto& transfer) { return transfer && transfer->handle() == message->easy_handle; });
        if (found == active.end()) continue;
        const CURLcode result = message->data.result;
        finish(*found, (*found)->completed(result));
    }
    std::erase(active, nullptr);
}

void HttpClient::Network::finishOverdue(Clock::time_point now) {
    for (auto& transfer : active) {
        if (transfer->deadline() <= now) finish(transfer, transfer->timedOut(now));
    }
    std::erase(active, nullptr);
}

// Hands the answer and its callback to the main thread and drops the transfer (left null).
void HttpClient::Network::finish(std::unique_ptr<HttpTransfer>& transfer, HttpResponse response) {
    curl_multi_remove_handle(multi, transfer->handle());
    MainThreadQueue::instance().post(
        [callback = transfer->takeCallback(), response = std::move(response)] {
            if (callback) callback(response);
        });
    transfer.reset();
}

int HttpClient::Network::pollTimeoutMs(Clock::time_point now) const {
    auto wait = std::chrono::milliseconds(kIdlePollMs);
    for (const auto& transfer : active) {
        wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(transfer->deadline() - now));
    }
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 0));
}

}  // namespace engine
