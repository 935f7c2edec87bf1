/*
 * Refuses empty addresses and control or space bytes, NUL included, before the platform's parser
 * sees the text as a C string.
 */
#include "engine/platform/WebAddress.h"

#include <algorithm>

namespace engine {
namespace {

bool isControlOrSpace(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
}

}  // namespace

bool isWebAddress(std::string_view address) {
    if (address.empty() || std::any_of(address.begin(), address.end(), isControlOrSpace)) return false;
    return parsesAsWebAddress(std::string(address));
}

}  // namespace engine
