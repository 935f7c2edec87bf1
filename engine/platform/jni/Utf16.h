#pragma once
#include <string>
#include <string_view>

namespace engine::jni {

// Java strings are UTF-16. Converting through UTF-16 (rather than JNI's modified UTF-8, which
// encodes NUL and characters outside the Basic Multilingual Plane differently) keeps every
// character intact. Malformed input never fails: each ill-formed sequence becomes U+FFFD.
std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace engine::jni
