/*
 * Wraps one curl easy handle together with the memory curl points into while it runs. The
 * constructor sets all options; curl then calls the static callbacks, which find their object
 * through the self pointer, collect bytes in _response and stamp _lastActivity. The owner compares
 * readDeadline() with the clock and ends the transfer with either completed() or timedOut(). Both
 * move _response out, so just one of them may be called, and once.
 */
#include "engine/platform/HttpTransfer.h"

#include <string>

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
// Addresses come from servers and settings; nothing but the web may be fetched (no file://).
constexpr const char* kAllowedProtocols = "http,https";

void append(std::vector<std::uint8_t>& bytes, const char* data, std::size_t length) {
    bytes.insert(bytes.end(), reinterpret_cast<const std::uint8_t*>(data),
                 reinterpret_cast<const std::uint8_t*>(data) + length);
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, HttpCallback callback, std::chrono::milliseconds connectTimeout,
                           std::chrono::milliseconds readTimeout)
    : _request(std::move(request)),
      _callback(std::move(callback)),
      _connectTimeout(connectTimeout),
      _readTimeout(readTimeout),
      _easy(curl_easy_init()) {
    configure();
}

HttpTransfer::~HttpTransfer() {
    // The easy handle goes first because it still refers to the header list.
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headerList);
}

void HttpTransfer::configure() {
    curl_easy_setopt(_easy, CURLOPT_URL, _request.url.c_str());
    curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
    // Keeps curl from using signals for its time-outs, which would not suit a transfer on a worker
    // thread.
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    // Curl keeps this pointer, and the self pointers below, so the object must stay at one address
    // for as long as the handle lives.
    curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _errorBuffer);
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(_easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_connectTimeout.count()));
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::onBody);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_easy, CURLOPT_HEADERFUNCTION, &HttpTransfer::onHeader);
    curl_easy_setopt(_easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(_easy, CURLOPT_PREREQFUNCTION, &HttpTransfer::onRequestReady);
    curl_easy_setopt(_easy, CURLOPT_PREREQDATA, this);
    // Curl does not copy the list, so it is kept in a member and freed in the destructor.
    for (const auto& line : _request.headers) _headerList = curl_slist_append(_headerList, line.c_str());
    if (_headerList) curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headerList);
    if (_request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(_easy, CURLOPT_POST, 1L);
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
        // The body is not copied either: _request.body must stay unchanged until the handle is
        // cleaned up. Its size is given separately because the bytes may include zeros.
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _request.body.data());
    }
}

std::optional<HttpTransfer::Clock::time_point> HttpTransfer::readDeadline() const {
    // Before the request is ready only the connect time-out applies, so a slow connection is not
    // taken for a silent server.
    if (!_lastActivity) return std::nullopt;
    return *_lastActivity + _readTimeout;
}

HttpResponse HttpTransfer::completed(CURLcode result) {
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &_response.statusCode);
    if (result != CURLE_OK) {
        // Curl's detailed message is preferred; the general text for the code stands in when the
        // buffer is empty.
        _response.errorText = _errorBuffer[0] ? _errorBuffer : curl_easy_strerror(result);
    } else if (_response.statusCode < 200 || _response.statusCode > 299) {
        // The transfer itself worked, so body and headers are still delivered: a 404 gives "HTTP
        // status 404" along with the server's error page.
        _response.errorText = "HTTP status " + std::to_string(_response.statusCode);
    } else {
        _response.succeeded = true;
    }
    return std::move(_response);
}

HttpResponse HttpTransfer::timedOut() {
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &_response.statusCode);
    _response.errorText = "Read time-out: nothing received for " + std::to_string(_readTimeout.count()) + " ms";
    return std::move(_response);
}

std::size_t HttpTransfer::onBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    append(transfer->_response.body, data, size * count);
    transfer->_lastActivity = Clock::now();
    // Any other count would tell curl that the data was not taken and make it abort the transfer.
    return size * count;
}

std::size_t HttpTransfer::onHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    append(transfer->_response.headers, data, size * count);
    transfer->_lastActivity = Clock::now();
    return size * count;
}

// The connection is up and the request about to go out: from here on the read time-out counts.
int HttpTransfer::onRequestReady(void* self, char*, char*, int, int) {
    static_cast<HttpTransfer*>(self)->_lastActivity = Clock::now();
    return CURL_PREREQFUNC_OK;
}

}  // namespace engine
