/*
 * Keeps the client's default limits and combines them with those of a single request. Setters,
 * getters and limitsFor() share one mutex, so a default may change on one thread while another is
 * sending.
 */
#include "engine/platform/HttpClient.h"

namespace engine {

HttpClient& HttpClient::getInstance() {
    static HttpClient client;
    return client;
}

void HttpClient::setTimeoutForConnect(int seconds) {
    std::lock_guard lock(_mutex);
    _connectTimeout = std::chrono::seconds(seconds);
}

int HttpClient::getTimeoutForConnect() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_connectTimeout.count());
}

void HttpClient::setTimeoutForRead(int seconds) {
    std::lock_guard lock(_mutex);
    _readTimeout = std::chrono::seconds(seconds);
}

int HttpClient::getTimeoutForRead() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_readTimeout.count());
}

void HttpClient::setTimeoutForAnswer(int seconds) {
    std::lock_guard lock(_mutex);
    _answerTimeout = std::chrono::seconds(seconds);
}

int HttpClient::getTimeoutForAnswer() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_answerTimeout.count());
}

void HttpClient::setMaxBodyBytes(std::size_t bytes) {
    std::lock_guard lock(_mutex);
    _maxBodyBytes = bytes;
}

std::size_t HttpClient::getMaxBodyBytes() const {
    std::lock_guard lock(_mutex);
    return _maxBodyBytes;
}

// One lock covers all four reads, so the result never mixes defaults from before and after a
// change. With the initial defaults, a request that sets only a 5 s read time-out gets 30 s to
// connect, 5 s of silence and 180 s for the answer.
HttpLimits HttpClient::limitsFor(const HttpRequest& request) const {
    std::lock_guard lock(_mutex);
    return HttpLimits{request.connectTimeout.value_or(_connectTimeout), request.readTimeout.value_or(_readTimeout),
                      request.answerTimeout.value_or(_answerTimeout), request.maxBodyBytes.value_or(_maxBodyBytes)};
}

}  // namespace engine
