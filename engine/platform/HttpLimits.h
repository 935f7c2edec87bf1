#pragma once
#include <chrono>
#include <cstddef>

namespace engine {

// What one transfer may take: time to connect, silence, time for the whole answer, body bytes.
struct HttpLimits {
    std::chrono::milliseconds connect;
    std::chrono::milliseconds read;
    std::chrono::milliseconds answer;
    std::size_t maxBodyBytes;
};

}  // namespace engine
