#include "engine/platform/HttpFetchWeb.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// All header lines of an answer, as the libcurl client allows.
constexpr std::size_t kMaxHeaderBytes = 64 * 1024;
// The fetch's ready states (those of XMLHttpRequest) from which the server has answered, and done.
constexpr unsigned short kHeadersReceived = 2;
constexpr unsigned short kDone = 4;

// emscripten_fetch_close() of this emscripten forgets a request in flight without stopping it, and
// the request would later write into the freed fetch: abort it first.
EM_JS(void, gw_abort_fetch, (unsigned id), {
    var request = Fetch.xhrs[id - 1];
    if (request) request.abort();
});

std::string milliseconds(std::chrono::milliseconds duration) { return std::to_string(duration.count()) + " ms"; }

bool isWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

HttpFetch* owner(emscripten_fetch_t* fetch) { return static_cast<HttpFetch*>(fetch->userData); }

}  // namespace

HttpFetch::HttpFetch(HttpRequest request, HttpCallback callback, const HttpLimits& limits)
    : _request(std::move(request)), _callback(std::move(callback)), _limits(limits) {
    // "Name: value" lines become the fetch's name and value pairs.
    for (const std::string& line : _request.headers) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        _headerFields.push_back(trimmed(line.substr(0, colon)));
        _headerFields.push_back(trimmed(line.substr(colon + 1)));
    }
    for (const std::string& field : _headerFields) _headerPointers.push_back(field.c_str());
    _headerPointers.push_back(nullptr);
}

HttpFetch::~HttpFetch() { close(); }

void HttpFetch::start(Finished finished) {
    _finished = std::move(finished);
    const Clock::time_point now = Clock::now();
    _answerDeadline = now + _limits.answer;
    // The browser does not tell when the connection is made: the silence counts from the latest
    // moment the connect limit allows.
    _lastActivity = now + _limits.connect;
    // Addresses come from servers and settings; nothing but the web may be fetched (no data: or blob:).
    if (!isWebAddress(_request.url)) return finish(failed("Protocol not allowed: " + _request.url));

    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    const char* method = _request.method == HttpRequest::Method::Post ? "POST" : "GET";
    std::strncpy(attributes.requestMethod, method, sizeof attributes.requestMethod - 1);
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
    attributes.requestHeaders = _headerPointers.data();
    if (_request.method == HttpRequest::Method::Post) {
        attributes.requestData = reinterpret_cast<const char*>(_request.body.data());
        attributes.requestDataSize = _request.body.size();
    }
    attributes.userData = this;
    attributes.onsuccess = &HttpFetch::onSuccess;
    attributes.onerror = &HttpFetch::onError;
    // Headers and body bytes are the server's signs of life; the browser may hold small pieces of a
    // body back, but it tells when the headers are in.
    attributes.onprogress = &HttpFetch::onActivity;
    attributes.onreadystatechange = &HttpFetch::onActivity;
    _fetch = emscripten_fetch(&attributes, _request.url.c_str());
    if (!_fetch) return finish(failed("The browser refused the request for " + _request.url));
    armTimer();
}

void HttpFetch::abandon() {
    _done = true;
    close();
}

HttpFetch::Clock::time_point HttpFetch::deadline() const { return std::min(_answerDeadline, _lastActivity + _limits.read); }

void HttpFetch::armTimer() {
    if (_timer != 0) emscripten_clear_timeout(_timer);
    const auto wait = std::chrono::duration<double, std::milli>(deadline() - Clock::now()).count();
    _timer = emscripten_set_timeout(&HttpFetch::onTimer, std::max(wait, 0.0) + 1.0, this);
}

void HttpFetch::onTimer(void* self) {
    auto& transfer = *static_cast<HttpFetch*>(self);
    transfer._timer = 0;
    if (transfer._done) return;
    const Clock::time_point now = Clock::now();
    if (now < transfer.deadline()) return transfer.armTimer();
    if (now >= transfer._answerDeadline) {
        return transfer.finish(
            transfer.failed("Answer time-out: the whole answer took longer than " + milliseconds(transfer._limits.answer)));
    }
    transfer.finish(transfer.failed("Read time-out: nothing received for " + milliseconds(transfer._limits.read)));
}

void HttpFetch::onActivity(emscripten_fetch_t* fetch) {
    HttpFetch& transfer = *owner(fetch);
    // Before the headers (the request being opened and sent) nothing came from the server.
    if (transfer._done || fetch->readyState < kHeadersReceived) return;
    transfer._lastActivity = Clock::now();
    // The silence now ends earlier than the timer was set for.
    transfer.armTimer();
    // totalBytes is the announced length (0 when unknown), dataOffset what has arrived so far.
    if (fetch->totalBytes > transfer._limits.maxBodyBytes || fetch->dataOffset > transfer._limits.maxBodyBytes) {
        transfer.finish(transfer.failed(transfer.bodyLimitText()));
    }
}

void HttpFetch::onSuccess(emscripten_fetch_t* fetch) {
    HttpFetch& transfer = *owner(fetch);
    if (!transfer._done) transfer.finish(transfer.answered());
}

void HttpFetch::onError(emscripten_fetch_t* fetch) {
    HttpFetch& transfer = *owner(fetch);
    if (transfer._done) return;
    // A server's error status is an answer; status 0 is a failure without one.
    if (fetch->status != 0) return transfer.finish(transfer.answered());
    transfer.finish(transfer.failed("The request for " + transfer._request.url + " failed (no answer, or refused by the browser)"));
}

HttpResponse HttpFetch::answered() {
    HttpResponse response;
    response.statusCode = _fetch->status;
    const std::size_t headerBytes = emscripten_fetch_get_response_headers_length(_fetch);
    if (headerBytes > kMaxHeaderBytes) {
        return failed("Header limit: the header lines are larger than " + std::to_string(kMaxHeaderBytes) + " bytes");
    }
    if (_fetch->numBytes > _limits.maxBodyBytes) return failed(bodyLimitText());
    std::string headers(headerBytes + 1, '\0');
    headers.resize(emscripten_fetch_get_response_headers(_fetch, headers.data(), headers.size()));
    response.headers.assign(headers.begin(), headers.end());
    const auto* body = reinterpret_cast<const std::uint8_t*>(_fetch->data);
    response.body.assign(body, body + _fetch->numBytes);
    if (response.statusCode < 200 || response.statusCode > 299) {
        response.errorText = "HTTP status " + std::to_string(response.statusCode);
    } else {
        response.succeeded = true;
    }
    return response;
}

HttpResponse HttpFetch::failed(std::string errorText) {
    HttpResponse response;
    response.statusCode = _fetch ? _fetch->status : 0;
    response.errorText = std::move(errorText);
    return response;
}

std::string HttpFetch::bodyLimitText() const {
    return "Body limit: the answer is larger than " + std::to_string(_limits.maxBodyBytes) + " bytes";
}

void HttpFetch::finish(HttpResponse response) {
    _done = true;
    close();
    // Moved out first: the call may destroy this fetch.
    const Finished finished = std::move(_finished);
    finished(*this, std::move(response));
}

void HttpFetch::close() {
    if (_timer != 0) emscripten_clear_timeout(_timer);
    _timer = 0;
    if (!_fetch) return;
    if (_fetch->readyState != kDone) gw_abort_fetch(_fetch->id);
    emscripten_fetch_t* fetch = _fetch;
    _fetch = nullptr;
    emscripten_fetch_close(fetch);
}

}  // namespace engine
