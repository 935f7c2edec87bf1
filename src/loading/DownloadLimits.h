#pragma once
#include <chrono>
#include <cstddef>

#include "engine/platform/HttpRequest.h"

// The limits every background download asks of the HTTP client, set on each request rather than
// on the shared client so that other users of the client keep their own.
namespace DownloadLimits {

inline constexpr std::chrono::seconds kConnectTimeout{15};
inline constexpr std::chrono::seconds kReadTimeout{30};

// What a download fetches. Texts are the servers' JSON and XML answers (a promotion, a data
// request), a few KB each; pictures and sounds are files of the app's own, a few hundred KB.
enum class Kind { Text, Picture, Sound };

// The largest body of each kind, well above what the servers send and far below the client's
// 16 MB default, in Kind's order.
inline constexpr std::size_t kMaxBodyBytes[] = {
    1u << 20,  // Text: 1 MB
    8u << 20,  // Picture: 8 MB
    8u << 20,  // Sound: 8 MB
};

inline constexpr std::size_t maxBodyBytes(Kind kind) { return kMaxBodyBytes[static_cast<std::size_t>(kind)]; }

inline engine::HttpRequest get(const std::string& url, Kind kind) {
    engine::HttpRequest request = engine::HttpRequest::get(url);
    request.connectTimeout = kConnectTimeout;
    request.readTimeout = kReadTimeout;
    request.maxBodyBytes = maxBodyBytes(kind);
    return request;
}

}  // namespace DownloadLimits
