/*
 * Lets libcurl parse the address without any network access, then checks the scheme and host it
 * found. The deleters release the handle and the strings on every return path.
 */
#include <curl/curl.h>

#include <memory>
#include <string_view>

#include "engine/platform/WebAddress.h"

namespace engine {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct PartDeleter {
    void operator()(char* part) const { curl_free(part); }
};
using Part = std::unique_ptr<char, PartDeleter>;

Part partOf(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK) return nullptr;
    return Part(text);
}

}  // namespace

bool parsesAsWebAddress(const std::string& address) {
    const std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    // With flags 0 libcurl guesses no scheme, so "example.com" alone is refused.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return false;
    const Part scheme = partOf(url.get(), CURLUPART_SCHEME);
    const Part host = partOf(url.get(), CURLUPART_HOST);
    if (!scheme || !host || *host == '\0') return false;
    const std::string_view name(scheme.get());
    // libcurl also parses other schemes, such as ftp.
    return name == "http" || name == "https";
}

}  // namespace engine
