#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// UTF-16, as Java strings hold it, converted through the strict UTF-8 decoder of Utf8.h. A lone
// surrogate (a high one not followed by a low one, or a low one on its own) is ill-formed UTF-16.

// Decodes one code point at `pos` and advances past it; a lone surrogate gives nullopt and
// advances past that one unit.
std::optional<char32_t> decodeUtf16(std::u16string_view text, std::size_t& pos);
void appendUtf16(std::u16string& out, char32_t code);

// Strict: nullopt when the input is ill-formed anywhere.
std::optional<std::u16string> strictUtf8ToUtf16(std::string_view utf8);
std::optional<std::string> strictUtf16ToUtf8(std::u16string_view utf16);

// Lenient: each ill-formed sequence becomes U+FFFD.
std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace engine
