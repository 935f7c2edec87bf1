#pragma once
#include <string>
#include <string_view>

namespace engine {

// Whether `address` is a well-formed http or https address with a host, without control bytes or
// spaces anywhere: one that may be handed to a browser.
bool isWebAddress(std::string_view address);

// The platform's URL parser says: an http or https scheme and a host (libcurl natively, the
// browser's URL in the browser build). isWebAddress adds the byte checks.
bool parsesAsWebAddress(const std::string& address);

}  // namespace engine
