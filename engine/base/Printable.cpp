/*
 * Escapes control bytes and backslashes as hex, leaving UTF-8 text readable.
 */
#include "engine/base/Printable.h"

#include "engine/base/Log.h"

namespace engine {

std::string printable(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would otherwise compare below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '\\') {
            shown += formatString("\\x%02x", byte);
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace engine
