/*
 * Decodes, checks, encodes and measures UTF-8. Validation and repair both run on decodeUtf8, so
 * they agree on what is ill-formed and on where the next sequence starts. The measuring functions
 * at the end don't decode: they tell characters apart by continuation bytes alone and therefore
 * rely on well-formed text.
 */
#include "engine/base/Utf8.h"

namespace engine {
namespace {

// Length of the sequence a lead byte opens, and the valid range of its second byte (which is what
// rules out overlong forms, surrogates and code points above U+10FFFF); 0 for an invalid lead.
struct LeadInfo {
    int length;
    unsigned char secondMin;
    unsigned char secondMax;
};

LeadInfo leadInfo(unsigned char lead) {
    // 0xC0 and 0xC1 are left out because they could only open overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
    // A second byte below 0xA0 would encode a value under U+0800, which fits in two bytes.
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    // Has to come before the general three-byte range, which also contains 0xED; the cap of 0x9F
    // stops at U+D7FF, just short of the surrogates.
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
    // The cap of 0x8F ends the range at U+10FFFF.
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    ++pos;
    if (lead < 0x80) return lead;
    const LeadInfo info = leadInfo(lead);
    if (info.length == 0) return std::nullopt;
    // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for lengths 2, 3 and
    // 4. For E2 82 AC the code starts at 0x2, becomes 0x82 and ends as 0x20AC.
    char32_t code = lead & (0xFF >> (info.length + 1));
    for (int i = 1; i < info.length; ++i) {
        if (pos >= text.size()) return std::nullopt;
        const auto byte = static_cast<unsigned char>(text[pos]);
        const unsigned char low = i == 1 ? info.secondMin : 0x80;
        const unsigned char high = i == 1 ? info.secondMax : 0xBF;
        // The offending byte isn't consumed, as it may open a sequence itself: E2 41 yields one
        // failure and then 'A'.
        if (byte < low || byte > high) return std::nullopt;
        code = (code << 6) | (byte & 0x3F);
        ++pos;
    }
    return code;
}

bool isValidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        if (!decodeUtf8(text, pos)) return false;
    }
    return true;
}

// Picks the shortest form by value and checks nothing, so the caller must pass a valid code point.
// U+FFFD takes the three-byte branch and becomes EF BF BD.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string sanitizedUtf8(std::string_view text) {
    std::string out;
    // The result can outgrow this, since a single bad byte turns into the three bytes of U+FFFD.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        appendUtf8(out, decodeUtf8(text, pos).value_or(kReplacementCharacter));
    }
    return out;
}

std::size_t utf8CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (char byte : text) count += isContinuation(byte) ? 0 : 1;
    return count;
}

std::size_t utf8PrefixLength(std::string_view text, std::size_t characters) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // `seen` goes up only at bytes that start a character, so the cut falls between
        // characters. For "aéb" (61 C3 A9 62) and two characters, the third start is found at
        // index 3, which is returned.
        if (!isContinuation(text[i]) && seen++ == characters) return i;
    }
    return text.size();
}

std::size_t utf8LengthWithoutLastCharacter(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && isContinuation(text[end - 1])) --end;
    // `end` now sits just after the last character's first byte, and one more step drops that too:
    // "a€" has 4 bytes, `end` stops at 2 and the result is 1.
    return end > 0 ? end - 1 : 0;
}

}  // namespace engine
