#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The answer to one HttpRequest, delivered on the main thread.
struct HttpResponse {
    // True when the transfer completed and the server answered with a 2xx status.
    bool succeeded = false;
    // The HTTP status of the (last) answer; 0 when no answer arrived.
    long statusCode = 0;
    std::vector<std::uint8_t> body;
    // The raw header lines as received, status line included.
    std::vector<std::uint8_t> headers;
    // Why the request did not succeed; empty on success.
    std::string errorText;
};

}  // namespace engine
