/*
 * Converts between UTF-8 and UTF-16 through one shared loop that is given a decoder for the source
 * and an appender for the target. The public functions differ only in direction and in whether
 * ill-formed input stops the conversion or is replaced.
 */
#include "engine/base/Utf16.h"

#include "engine/base/Utf8.h"

namespace engine {
namespace {

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Re-encodes `text` code point by code point. An ill-formed part becomes U+FFFD, or, when
// `strict`, ends the conversion with nullopt.
template <typename Out, typename Text, typename Decode, typename Append>
std::optional<Out> transcode(Text text, bool strict, Decode decode, Append append) {
    Out out;
    // A starting size only: one UTF-16 unit can need three UTF-8 bytes, in which case the string
    // grows.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        // The decoder moves `pos` on even when it fails, which is what makes this loop end.
        const std::optional<char32_t> code = decode(text, pos);
        if (!code && strict) return std::nullopt;
        append(out, code.value_or(kReplacementCharacter));
    }
    return out;
}

std::optional<std::u16string> fromUtf8(std::string_view utf8, bool strict) {
    return transcode<std::u16string>(utf8, strict, decodeUtf8, appendUtf16);
}

std::optional<std::string> fromUtf16(std::u16string_view utf16, bool strict) {
    return transcode<std::string>(utf16, strict, decodeUtf16, appendUtf8);
}

}  // namespace

std::optional<char32_t> decodeUtf16(std::u16string_view text, std::size_t& pos) {
    // `pos` must be below text.size(); the unit is consumed before it is judged.
    const char32_t unit = text[pos++];
    if (isLowSurrogate(unit)) return std::nullopt;
    if (!isHighSurrogate(unit)) return unit;
    // The unit after a lone high surrogate is left unread, so the next call decodes it in its own
    // right.
    if (pos >= text.size() || !isLowSurrogate(text[pos])) return std::nullopt;
    const char32_t low = text[pos++];
    return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
}

void appendUtf16(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out += static_cast<char16_t>(code);
        return;
    }
    // U+1F600 gives offset 0xF600: the upper ten bits, 0x3D, make 0xD83D and the lower ten, 0x200,
    // make 0xDE00.
    const char32_t offset = code - 0x10000;
    out += static_cast<char16_t>(0xD800 | (offset >> 10));
    out += static_cast<char16_t>(0xDC00 | (offset & 0x3FF));
}

std::optional<std::u16string> strictUtf8ToUtf16(std::string_view utf8) { return fromUtf8(utf8, true); }
std::optional<std::string> strictUtf16ToUtf8(std::u16string_view utf16) { return fromUtf16(utf16, true); }
// The dereference holds because a lenient conversion has no path that returns nullopt.
std::u16string utf8ToUtf16(std::string_view utf8) { return *fromUtf8(utf8, false); }
std::string utf16ToUtf8(std::u16string_view utf16) { return *fromUtf16(utf16, false); }

}  // namespace engine
