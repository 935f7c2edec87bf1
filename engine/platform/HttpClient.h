#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/platform/HttpLimits.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"

namespace engine {

using HttpCallback = std::function<void(const HttpResponse&)>;

// Runs HTTP transfers, several at a time, and hands every answer to its callback on the main thread
// through MainThreadQueue. send() may be called from any thread. Natively the transfers run on one
// network thread through curl; in a browser through its fetch, started on the main thread.
class HttpClient {
public:
    // The client the game uses; made on first use, shut down at process exit.
    static HttpClient& getInstance();

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the transfer at once; the callback runs on the main thread exactly once, unless the
    // client is shut down first.
    void send(HttpRequest request, HttpCallback callback);

    static constexpr std::size_t kDefaultMaxBodyBytes = 16 * 1024 * 1024;

    // Defaults for requests that set no limit of their own, applied when they are sent.
    void setTimeoutForConnect(int seconds);
    int getTimeoutForConnect() const;
    void setTimeoutForRead(int seconds);
    int getTimeoutForRead() const;
    // The whole answer, however steadily it arrives (the read time-out only limits silence).
    void setTimeoutForAnswer(int seconds);
    int getTimeoutForAnswer() const;
    void setMaxBodyBytes(std::size_t bytes);
    std::size_t getMaxBodyBytes() const;

    // Aborts unanswered transfers (their callbacks are dropped uncalled, on the calling thread) and
    // stops the network thread. A later send() starts it again.
    void shutdown();

private:
    // The platform's transfers in flight (HttpClientNative.cpp, HttpClientWeb.cpp).
    struct Network;

    // The request's own limits, the client's defaults for those it leaves empty.
    HttpLimits limitsFor(const HttpRequest& request) const;

    mutable std::mutex _mutex;
    std::chrono::seconds _connectTimeout{30};          // guarded by _mutex
    std::chrono::seconds _readTimeout{60};             // guarded by _mutex
    std::chrono::seconds _answerTimeout{180};          // guarded by _mutex
    std::size_t _maxBodyBytes = kDefaultMaxBodyBytes;  // guarded by _mutex
    std::unique_ptr<Network> _network;
};

}  // namespace engine
