#pragma once
#include <curl/curl.h>

#include <chrono>
#include <optional>

#include "engine/platform/HttpClient.h"

namespace engine {

// One request on a curl easy handle: its options, the bytes received so far, and when the server
// last sent any. Lives on HttpClient's network thread; internal to the engine.
class HttpTransfer {
public:
    using Clock = std::chrono::steady_clock;

    HttpTransfer(HttpRequest request, HttpCallback callback, std::chrono::milliseconds connectTimeout,
                 std::chrono::milliseconds readTimeout);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* handle() const { return _easy; }
    // When the read time-out runs out; empty until the request has been sent.
    std::optional<Clock::time_point> readDeadline() const;

    HttpResponse completed(CURLcode result);
    HttpResponse timedOut();
    HttpCallback takeCallback() { return std::move(_callback); }

private:
    void configure();
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self);
    static int onRequestReady(void* self, char* primaryIp, char* localIp, int primaryPort, int localPort);

    HttpRequest _request;
    HttpCallback _callback;
    std::chrono::milliseconds _connectTimeout;
    std::chrono::milliseconds _readTimeout;
    CURL* _easy = nullptr;
    curl_slist* _headerList = nullptr;
    char _errorBuffer[CURL_ERROR_SIZE] = {};
    HttpResponse _response;
    std::optional<Clock::time_point> _lastActivity;
};

}  // namespace engine
