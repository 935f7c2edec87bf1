#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpLimits.h"

struct emscripten_fetch_t;

namespace engine {

// One request through the browser's fetch, with the libcurl client's limits: the whole answer, the
// silence, the body's size (aborted as soon as it is known to pass it) and the header bytes. Lives
// on the main browser thread, where the fetch calls back; internal to the engine.
class HttpFetch {
public:
    using Clock = std::chrono::steady_clock;
    // Called exactly once with the answer; the fetch is closed by then and may be destroyed.
    using Finished = std::function<void(HttpFetch& fetch, HttpResponse response)>;

    HttpFetch(HttpRequest request, HttpCallback callback, const HttpLimits& limits);
    ~HttpFetch();
    HttpFetch(const HttpFetch&) = delete;
    HttpFetch& operator=(const HttpFetch&) = delete;

    void start(Finished finished);
    // Stops an unanswered fetch without an answer (the client is shutting down).
    void abandon();
    HttpCallback takeCallback() { return std::move(_callback); }

private:
    Clock::time_point deadline() const;
    void armTimer();
    void finish(HttpResponse response);
    HttpResponse failed(std::string errorText);
    HttpResponse answered();
    void close();
    std::string bodyLimitText() const;
    static void onSuccess(emscripten_fetch_t* fetch);
    static void onError(emscripten_fetch_t* fetch);
    static void onActivity(emscripten_fetch_t* fetch);
    static void onTimer(void* self);

    HttpRequest _request;
    HttpCallback _callback;
    HttpLimits _limits;
    Finished _finished;
    std::vector<std::string> _headerFields;     // name, value, name, value ...
    std::vector<const char*> _headerPointers;   // into _headerFields, null-terminated
    emscripten_fetch_t* _fetch = nullptr;
    Clock::time_point _answerDeadline;
    Clock::time_point _lastActivity;
    long _timer = 0;
    bool _done = false;
};

}  // namespace engine
