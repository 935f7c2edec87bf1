#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The one UTF-8 decoder of the engine, the game and the asset baker. It is strict: a stray
// continuation byte, an overlong form, an encoded surrogate, a value above U+10FFFF and a sequence
// cut short are all ill-formed. Callers either refuse such input or replace each ill-formed
// sequence with U+FFFD, as the engine keeps its text well-formed throughout.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes one code point at `pos` and advances past it. An ill-formed sequence gives nullopt and
// advances past its maximal valid prefix (at least one byte), so a caller that replaces it
// replaces each ill-formed sequence once.
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& pos);
bool isValidUtf8(std::string_view text);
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
