#pragma once
#include <string>

namespace assetbake {

// Well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates or values past U+10FFFF.
bool isValidUtf8(const std::string& text);

}  // namespace assetbake
