#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 as the engine keeps it: well-formed throughout. Malformed input never fails: each
// ill-formed sequence becomes U+FFFD.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes one code point at `pos` and advances past it; an ill-formed sequence yields U+FFFD and
// advances past its maximal valid prefix (at least one byte).
char32_t decodeUtf8(std::string_view text, std::size_t& pos);
void appendUtf8(std::string& out, char32_t code);

// `text` with every ill-formed sequence replaced by U+FFFD.
std::string sanitizedUtf8(std::string_view text);
// Characters (code points) in well-formed `text`.
std::size_t utf8CharacterCount(std::string_view text);
// Byte length of the first `characters` characters of well-formed `text` (all of it when shorter).
std::size_t utf8PrefixLength(std::string_view text, std::size_t characters);
// Byte length of well-formed `text` without its last character (0 for an empty text).
std::size_t utf8LengthWithoutLastCharacter(std::string_view text);

}  // namespace engine
