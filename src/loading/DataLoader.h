#pragma once
#include <functional>
#include <string>

namespace engine {
struct HttpResponse;
}

// A one-shot download of a text: the body (and on request the answer's header lines) handed to a
// call-back. Each request makes its own loader; the HTTP client's answer handler owns it and
// frees it once the answer has been handled, or when the client drops the request unanswered.
// Main thread: onStart runs inside the loading call, the other call-backs when the answer arrives.
class DataLoader {
public:
    using Callback = std::function<void()>;
    using DataCallback = std::function<void(const char* body)>;
    using DataWithHeadersCallback = std::function<void(const char* headers, const char* body)>;

    static void loadData(const std::string& url, Callback onStart, Callback onFail, DataCallback onData);
    static void loadDataWithH(const std::string& url, Callback onStart, Callback onFail,
                              DataWithHeadersCallback onDataWithHeaders);

private:
    DataLoader() = default;
    static void startDownload(DataLoader* loader, const std::string& url);
    void onHttpRequestCompleted(const engine::HttpResponse& response);

    int withHeaders = 0;
    Callback onStart;
    Callback onFail;
    DataCallback onData;
    DataWithHeadersCallback onDataWithHeaders;
};
