#pragma once
#include <curl/curl.h>

#include <chrono>
#include <cstddef>
#include <optional>

#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpLimits.h"

namespace engine {

// One request on a curl easy handle: its options, the bytes received so far, and when the server
// last sent any. Lives on HttpClient's network thread; internal to the engine.
class HttpTransfer {
public:
    using Clock = std::chrono::steady_clock;

    HttpTransfer(HttpRequest request, HttpCallback callback, const HttpLimits& limits);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* handle() const { return _easy; }
    // The earlier of the whole-answer deadline and, once the request has been sent, the end of the
    // allowed silence.
    Clock::time_point deadline() const;

    HttpResponse completed(CURLcode result);
    // The answer of a transfer whose deadline() has passed at `now`.
    HttpResponse timedOut(Clock::time_point now);
    HttpCallback takeCallback() { return std::move(_callback); }

private:
    void configure();
    HttpResponse failed(std::string errorText);
    std::string curlError(CURLcode result) const;
    bool headersEnded() const;
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self);
    static int onRequestReady(void* self, char* primaryIp, char* localIp, int primaryPort, int localPort);

    HttpRequest _request;
    HttpCallback _callback;
    HttpLimits _limits;
    Clock::time_point _answerDeadline;
    CURL* _easy = nullptr;
    curl_slist* _headerList = nullptr;
    char _errorBuffer[CURL_ERROR_SIZE] = {};
    HttpResponse _response;
    std::optional<Clock::time_point> _lastActivity;
    bool _bodyTooLarge = false;
    bool _headersTooLarge = false;
};

}  // namespace engine
