/*
 * Runs one HTTP request on a curl easy handle and turns the result into an HttpResponse. The
 * constructor sets every option and starts the answer clock; while curl runs the transfer, its
 * callbacks collect headers and body in `_response` and renew `_lastActivity`, from which
 * deadline() is worked out. A callback that meets a size limit sets a flag and aborts, and
 * curlError() later turns that flag into a readable reason. The transfer ends through either
 * completed() or timedOut(), and both move `_response` out, so only one of them may be called, and
 * only once.
 */
#include "engine/platform/HttpTransferNative.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace engine {
namespace {

// Five redirects are followed; a sixth makes curl fail the transfer.
constexpr long kMaxRedirects = 5;
// Addresses come from servers and settings; nothing but the web may be fetched (no file://).
constexpr const char* kAllowedProtocols = "http,https";
// All header lines of an answer (redirects included); real servers send a few kilobytes.
constexpr std::size_t kMaxHeaderBytes = 64 * 1024;

void append(std::vector<std::uint8_t>& bytes, const char* data, std::size_t length) {
    bytes.insert(bytes.end(), reinterpret_cast<const std::uint8_t*>(data),
                 reinterpret_cast<const std::uint8_t*>(data) + length);
}

std::string milliseconds(std::chrono::milliseconds duration) { return std::to_string(duration.count()) + " ms"; }

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, HttpCallback callback, const HttpLimits& limits)
    : _request(std::move(request)),
      _callback(std::move(callback)),
      _limits(limits),
      _answerDeadline(Clock::now() + limits.answer),
      _easy(curl_easy_init()) {
    configure();
}

// The handle goes first because it still points at the header list, which curl never copies.
HttpTransfer::~HttpTransfer() {
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headerList);
}

void HttpTransfer::configure() {
    curl_easy_setopt(_easy, CURLOPT_URL, _request.url.c_str());
    // Lets whoever holds only the curl handle get back to this object; like the callback pointers
    // below, it needs the object to stay at one address.
    curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
    // Keeps curl from using signals for its time-outs, which is unsafe with several threads.
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _errorBuffer);
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(_easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_limits.connect.count()));
    // Refuses at once an answer whose announced length is over the limit; onBody catches the rest.
    curl_easy_setopt(_easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_limits.maxBodyBytes));
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::onBody);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_easy, CURLOPT_HEADERFUNCTION, &HttpTransfer::onHeader);
    curl_easy_setopt(_easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(_easy, CURLOPT_PREREQFUNCTION, &HttpTransfer::onRequestReady);
    curl_easy_setopt(_easy, CURLOPT_PREREQDATA, this);
    for (const auto& line : _request.headers) _headerList = curl_slist_append(_headerList, line.c_str());
    if (_headerList) curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headerList);
    if (_request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(_easy, CURLOPT_POST, 1L);
        // The explicit size lets the body contain zero bytes; without it curl would measure the
        // body with strlen. curl keeps only the pointer to the body, so `_request` must stay
        // unchanged until the handle is gone.
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _request.body.data());
    }
}

// With 30 s for the answer and 10 s of silence allowed, a last byte at 5 s gives a deadline of 15
// s, but one at 25 s gives 30 s, not 35 s.
HttpTransfer::Clock::time_point HttpTransfer::deadline() const {
    if (!_lastActivity) return _answerDeadline;
    return std::min(_answerDeadline, *_lastActivity + _limits.read);
}

HttpResponse HttpTransfer::completed(CURLcode result) {
    // Read before the result is checked, so a transfer that broke off midway still reports the
    // status it had received.
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &_response.statusCode);
    if (result != CURLE_OK) return failed(curlError(result));
    if (_response.statusCode < 200 || _response.statusCode > 299) {
        // The body and headers stay in the response, so the caller can still read what a 404 page
        // said.
        _response.errorText = "HTTP status " + std::to_string(_response.statusCode);
    } else {
        _response.succeeded = true;
    }
    return std::move(_response);
}

HttpResponse HttpTransfer::timedOut(Clock::time_point now) {
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &_response.statusCode);
    // When both limits have run out, the whole-answer limit is the one reported.
    if (now >= _answerDeadline) {
        return failed("Answer time-out: the whole answer took longer than " + milliseconds(_limits.answer));
    }
    return failed("Read time-out: nothing received for " + milliseconds(_limits.read));
}

HttpResponse HttpTransfer::failed(std::string errorText) {
    _response.errorText = std::move(errorText);
    return std::move(_response);
}

std::string HttpTransfer::curlError(CURLcode result) const {
    // The flags come before curl's own text, since an abort from a callback reaches curl as a mere
    // write error.
    if (_bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        return "Body limit: the answer is larger than " + std::to_string(_limits.maxBodyBytes) + " bytes";
    }
    if (_headersTooLarge) return "Header limit: the header lines are larger than " + std::to_string(kMaxHeaderBytes) + " bytes";
    // curl refuses a longer header line by running out of its line buffer and says only that.
    if (result == CURLE_OUT_OF_MEMORY && !headersEnded()) {
        return "Header limit: a header line is longer than " + std::to_string(CURL_MAX_HTTP_HEADER) + " bytes";
    }
    return _errorBuffer[0] ? _errorBuffer : curl_easy_strerror(result);
}

// True once the last answer's blank line has arrived.
bool HttpTransfer::headersEnded() const {
    // Headers of all redirect steps pile up in one buffer, so only its tail counts: the first line
    // of a following answer makes this false again.
    static constexpr std::string_view kBlankLine = "\r\n\r\n";
    const auto& headers = _response.headers;
    return headers.size() >= kBlankLine.size() &&
           std::equal(kBlankLine.begin(), kBlankLine.end(), headers.end() - static_cast<std::ptrdiff_t>(kBlankLine.size()));
}

std::size_t HttpTransfer::onBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    const std::size_t length = size * count;
    // Compares with the room left, which cannot wrap below zero because the stored size never
    // passes the limit. With a limit of 1000 and 900 stored, 100 more bytes fit and 101 abort.
    if (length > transfer->_limits.maxBodyBytes - transfer->_response.body.size()) {
        transfer->_bodyTooLarge = true;
        return 0;  // any other count than `length` makes curl abort the transfer
    }
    append(transfer->_response.body, data, length);
    transfer->_lastActivity = Clock::now();
    return length;
}

std::size_t HttpTransfer::onHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    const std::size_t length = size * count;
    if (length > kMaxHeaderBytes - transfer->_response.headers.size()) {
        transfer->_headersTooLarge = true;
        return 0;
    }
    append(transfer->_response.headers, data, length);
    // Header bytes count as activity too, so a server that is slow to start its body gets the full
    // read time-out from its last header line.
    transfer->_lastActivity = Clock::now();
    return length;
}

// The connection is up and the request about to go out: from here on the read time-out counts.
int HttpTransfer::onRequestReady(void* self, char*, char*, int, int) {
    static_cast<HttpTransfer*>(self)->_lastActivity = Clock::now();
    return CURL_PREREQFUNC_OK;
}

}  // namespace engine
