#include <emscripten/threading.h>

#include <algorithm>
#include <vector>

#include "engine/base/MainThreadQueue.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpFetchWeb.h"

namespace engine {

// The browser's fetches. They call back on the thread that started them, and only the main browser
// thread returns to the event loop (the workers block), so every fetch starts there.
struct HttpClient::Network {
    void startQueued();
    static void startQueuedOn(Network* network) { network->startQueued(); }
    void finished(HttpFetch& fetch, HttpResponse response);

    std::mutex mutex;
    std::vector<std::unique_ptr<HttpFetch>> queued;  // guarded by mutex
    bool startPosted = false;                         // guarded by mutex
    std::vector<std::unique_ptr<HttpFetch>> active;  // main thread only
};

HttpClient::HttpClient() : _network(std::make_unique<Network>()) {
    // Made before the client, so it is destroyed after it: answers are posted into it.
    MainThreadQueue::instance();
}

HttpClient::~HttpClient() { shutdown(); }

void HttpClient::send(HttpRequest request, HttpCallback callback) {
    const HttpLimits limits = limitsFor(request);
    Network& network = *_network;
    const bool onMainThread = emscripten_is_main_browser_thread();
    {
        std::lock_guard lock(network.mutex);
        network.queued.push_back(std::make_unique<HttpFetch>(std::move(request), std::move(callback), limits));
        if (!onMainThread && !network.startPosted) {
            network.startPosted = true;
            // The client lives as long as the page (it is never destroyed in a browser).
            emscripten_async_run_in_main_runtime_thread(EM_FUNC_SIG_VI, &Network::startQueuedOn, &network);
        }
    }
    if (onMainThread) network.startQueued();
}

// Main thread only in a browser.
void HttpClient::shutdown() {
    Network& network = *_network;
    for (const auto& fetch : network.active) fetch->abandon();
    network.active.clear();
    std::lock_guard lock(network.mutex);
    network.queued.clear();
}

void HttpClient::Network::startQueued() {
    std::vector<std::unique_ptr<HttpFetch>> adopted;
    {
        std::lock_guard lock(mutex);
        adopted.swap(queued);
        startPosted = false;
    }
    for (auto& fetch : adopted) {
        HttpFetch& started = *fetch;
        active.push_back(std::move(fetch));
        started.start([this](HttpFetch& done, HttpResponse response) { finished(done, std::move(response)); });
    }
}

// Hands the answer and its callback to the main-thread queue, as the native client does, and drops
// the fetch.
void HttpClient::Network::finished(HttpFetch& fetch, HttpResponse response) {
    MainThreadQueue::instance().post([callback = fetch.takeCallback(), response = std::move(response)] {
        if (callback) callback(response);
    });
    std::erase_if(active, [&fetch](const auto& candidate) { return candidate.get() == &fetch; });
}

}  // namespace engine
