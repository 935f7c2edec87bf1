#include "util/StringUtil.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>

#include "engine/base/Utf8.h"

namespace {

char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// substr that never throws: positions outside the text give what lies inside it.
template <typename String>
String clampedSubstr(const String& text, int start, int count) {
    const std::size_t from = static_cast<std::size_t>(std::max(start, 0));
    if (from >= text.size()) return String();
    return text.substr(from, static_cast<std::size_t>(std::max(count, 0)));
}

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

bool isSurrogate(char32_t cp) { return cp >= 0xD800 && cp <= 0xDFFF; }

}  // namespace

std::vector<std::string> StringUtil::split(std::string text, char delimiter) {
    std::vector<std::string> pieces;
    std::istringstream stream(std::move(text));
    std::string piece;
    while (std::getline(stream, piece, delimiter)) pieces.push_back(piece);
    return pieces;
}

void StringUtil::lower(std::string& text) {
    std::transform(text.begin(), text.end(), text.begin(), asciiLower);
}

void StringUtil::upper(std::string& text) {
    std::transform(text.begin(), text.end(), text.begin(), asciiUpper);
}

std::string StringUtil::replaceAll(std::string text, std::string pattern, std::string replacement) {
    // An empty pattern would match at every position forever.
    if (pattern.empty()) return text;
    std::string result = text;
    std::string search = std::move(text);
    upper(search);
    upper(pattern);
    std::size_t pos = 0;
    while ((pos = search.find(pattern, pos)) != std::string::npos) {
        result.replace(pos, pattern.size(), replacement);
        search.replace(pos, pattern.size(), replacement);
        pos += replacement.size();
    }
    return result;
}

std::string StringUtil::UriEncode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    static const auto kUnreserved = [] {
        std::array<bool, 256> table{};
        for (int c = '0'; c <= '9'; ++c) table[static_cast<std::size_t>(c)] = true;
        for (int c = 'A'; c <= 'Z'; ++c) table[static_cast<std::size_t>(c)] = true;
        for (int c = 'a'; c <= 'z'; ++c) table[static_cast<std::size_t>(c)] = true;
        return table;
    }();
    std::string out;
    out.reserve(text.size() * 3);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (kUnreserved[byte]) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

std::string StringUtil::cutUtf8String(std::string text, int start, int count) {
    start = std::max(start, 0);
    count = std::max(count, 0);
    std::u16string wide;
    if (!utf8ToUtf16(text, wide)) return clampedSubstr(text, start, count);
    const int length = static_cast<int>(wide.size());
    std::u16string piece;
    if (static_cast<long long>(start) + count < length) {
        piece = wide.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
    } else {
        const int rest = length - start;
        count = rest;
        piece = rest > 0 ? wide.substr(static_cast<std::size_t>(start)) : wide;
    }
    std::string out;
    // Fails only when the cut splits a surrogate pair.
    if (!utf16ToUtf8(piece, out)) return clampedSubstr(text, start, count);
    return out;
}

std::string StringUtil::cutUtf816ToUtf8(std::u16string text, int start, int count) {
    std::string out;
    if (!utf16ToUtf8(clampedSubstr(text, start, count), out)) return std::string();
    return out;
}

int StringUtil::getLengthUtf8String(std::string text) {
    std::u16string wide;
    if (!utf8ToUtf16(text, wide)) return static_cast<int>(text.size());
    return static_cast<int>(wide.size());
}

bool StringUtil::utf8ToUtf16(const std::string& in, std::u16string& out) {
    out.clear();
    out.reserve(in.size());
    std::size_t i = 0;
    while (i < in.size()) {
        const auto lead = static_cast<unsigned char>(in[i]);
        int extra = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, cp = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, cp = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, cp = lead & 0x07, minimum = 0x10000;
        } else {
            return false;
        }
        if (in.size() - i - 1 < static_cast<std::size_t>(extra)) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(in[i + static_cast<std::size_t>(k)]);
            if (!isContinuation(next)) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (cp < minimum || cp > 0x10FFFF || isSurrogate(cp)) return false;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

bool StringUtil::utf16ToUtf8(const std::u16string& in, std::string& out) {
    out.clear();
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        char32_t cp = in[i];
        if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (i + 1 >= in.size()) return false;
            const char32_t low = in[i + 1];
            if (low < 0xDC00 || low > 0xDFFF) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            ++i;
        }
        engine::appendUtf8(out, cp);
    }
    return true;
}
