/*
 * Converts between bytes and Base64 text by collecting 24 bits at a time in an integer: three
 * bytes on one side, four 6-bit characters on the other. Both directions handle full groups in a
 * loop and a shorter last group after it. The two character helpers serve decoding only, while
 * encoding indexes the alphabet directly.
 */
#include "util/base64.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool isBase64Char(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Call only for characters that isBase64Char accepts: whatever matches no earlier case comes out
// as 63, the value of "/".
unsigned char valueOf(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c - 'A');
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 26);
    if (c >= '0' && c <= '9') return static_cast<unsigned char>(c - '0' + 52);
    return c == '+' ? 62 : 63;
}

}  // namespace

std::string base64_encode(const unsigned char* bytes, unsigned int count) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((count + 2) / 3 * 4);
    unsigned int i = 0;
    for (; i + 3 <= count; i += 3) {
        const unsigned int group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kAlphabet[(group >> 18) & 0x3F];
        out += kAlphabet[(group >> 12) & 0x3F];
        out += kAlphabet[(group >> 6) & 0x3F];
        out += kAlphabet[group & 0x3F];
    }
    const unsigned int rest = count - i;
    if (rest > 0) {
        // Absent bytes count as zero bits: the single byte 0x4D gives "TQ==".
        const unsigned int group = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        out += kAlphabet[(group >> 18) & 0x3F];
        out += kAlphabet[(group >> 12) & 0x3F];
        out += rest == 2 ? kAlphabet[(group >> 6) & 0x3F] : '=';
        out += '=';
    }
    return out;
}

std::string base64_decode(const std::string& text) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    unsigned int group = 0;
    int filled = 0;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (!isBase64Char(c)) break;  // "=" included
        group = (group << 6) | valueOf(c);
        if (++filled == 4) {
            out += static_cast<char>((group >> 16) & 0xFF);
            out += static_cast<char>((group >> 8) & 0xFF);
            out += static_cast<char>(group & 0xFF);
            group = 0;
            filled = 0;
        }
    }
    // A partial group of g characters carries g - 1 whole bytes.
    if (filled >= 2) {
        // Moves the bits to where a full group would have them. "TQ" collects 0x4D0, which shifted
        // by 12 is 0x4D0000, so the top byte is 0x4D. A lone leftover character holds only 6 bits
        // and is dropped.
        group <<= 6 * (4 - filled);
        out += static_cast<char>((group >> 16) & 0xFF);
        if (filled == 3) out += static_cast<char>((group >> 8) & 0xFF);
    }
    return out;
}
