#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One HTTP request as handed to HttpClient::send. Limits left empty take the client's defaults.
struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    // Extra request header lines, for example "Content-Type: application/json".
    std::vector<std::string> headers;
    // Sent as the body of a POST; ignored for GET.
    std::vector<std::uint8_t> body;
    // Longest wait for the connection to be made.
    std::optional<std::chrono::milliseconds> connectTimeout;
    // Longest silence from the server once the request is sent: the transfer fails when no byte
    // arrives for this long, however long the whole answer takes.
    std::optional<std::chrono::milliseconds> readTimeout;
    // Longest time for the whole answer, from the start of the transfer to its last byte, however
    // steadily the bytes arrive.
    std::optional<std::chrono::milliseconds> answerTimeout;
    // Most body bytes accepted: a larger answer fails as soon as it is known to be larger. Set it
    // lower than the client's default for answers that are known to be small (pictures, data).
    std::optional<std::size_t> maxBodyBytes;

    static HttpRequest get(std::string url) {
        HttpRequest request;
        request.url = std::move(url);
        return request;
    }
    static HttpRequest post(std::string url, std::vector<std::uint8_t> body) {
        HttpRequest request;
        request.method = Method::Post;
        request.url = std::move(url);
        request.body = std::move(body);
        return request;
    }
};

}  // namespace engine
