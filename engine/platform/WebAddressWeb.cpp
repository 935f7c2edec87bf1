/*
 * Asks the browser's URL class, through inline JavaScript, whether the address is http or https
 * with a host.
 */
#include <emscripten/emscripten.h>

#include "engine/platform/WebAddress.h"

namespace engine {
namespace {

EM_JS(int, gw_parses_as_web_address, (const char* address), {
    try {
        const url = new URL(UTF8ToString(address));
        return (url.protocol === 'http:' || url.protocol === 'https:') && url.hostname.length > 0 ? 1 : 0;
    } catch (error) {
        // The URL constructor throws on text it cannot parse.
        return 0;
    }
});

}  // namespace

bool parsesAsWebAddress(const std::string& address) { return gw_parses_as_web_address(address.c_str()) != 0; }

}  // namespace engine
