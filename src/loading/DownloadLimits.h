#pragma once
#include <chrono>

#include "engine/platform/HttpRequest.h"

// The time-outs every background download asks of the HTTP client, set on each request rather than
// on the shared client so that other users of the client keep their own.
namespace DownloadLimits {

inline constexpr std::chrono::seconds kConnectTimeout{15};
inline constexpr std::chrono::seconds kReadTimeout{30};

inline engine::HttpRequest get(const std::string& url) {
    engine::HttpRequest request = engine::HttpRequest::get(url);
    request.connectTimeout = kConnectTimeout;
    request.readTimeout = kReadTimeout;
    return request;
}

}  // namespace DownloadLimits
