#pragma once
#include <string>
#include <vector>

// Stateless string helpers: splitting, ASCII case change, case-insensitive replace,
// percent-encoding and UTF-8 aware cutting and length.
class StringUtil {
public:
    // Pieces up to each delimiter, read as a stream: adjacent delimiters give an empty piece,
    // a trailing delimiter adds none, the empty text gives no piece.
    static std::vector<std::string> split(std::string text, char delimiter);

    // Plain ASCII case mapping in place; bytes 0x80..0xFF stay.
    static void lower(std::string& text);
    static void upper(std::string& text);

    // Replaces every ASCII-case-insensitive occurrence of `pattern`; text produced by a
    // replacement is not searched again. An empty pattern matches nothing.
    static std::string replaceAll(std::string text, std::string pattern, std::string replacement);

    // Letters and digits pass; every other byte becomes "%XX" (upper-case hex).
    static std::string UriEncode(const std::string& text);

    // `count` characters (UTF-16 units) from `start`; past the end it takes up to the end, and
    // from a start at or past the end the whole text. Falls back to bytes for invalid UTF-8.
    static std::string cutUtf8String(std::string text, int start, int count);
    // The UTF-16 substring [start, start + count) as UTF-8; empty when it is not valid UTF-16.
    static std::string cutUtf816ToUtf8(std::u16string text, int start, int count);
    // The number of UTF-16 code units of the text, or its byte length if it is not valid UTF-8.
    static int getLengthUtf8String(std::string text);

    // Strict conversions through the engine's decoder: false, and `out` empty, for ill-formed input
    // (overlong forms, surrogates, values above U+10FFFF, cut sequences, lone surrogates).
    static bool utf8ToUtf16(const std::string& in, std::u16string& out);
    static bool utf16ToUtf8(const std::u16string& in, std::string& out);
};
