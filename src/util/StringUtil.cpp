#include "util/StringUtil.h"

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/base/Utf16.h"

namespace {

// Only ASCII letters change, whatever the locale; bytes from 0x80 up pass through, so UTF-8 text
// stays valid.
char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// substr that never throws: positions outside the text give what lies inside it.
template <typename String>
String clampedSubstr(const String& text, int start, int count) {
    // Negative values count as 0, and substr itself shortens a count that is too long: "abc" from
    // 1 with count 9 gives "bc".
    const std::size_t from = static_cast<std::size_t>(std::max(start, 0));
    if (from >= text.size()) return String();
    return text.substr(from, static_cast<std::size_t>(std::max(count, 0)));
}

// The strict conversion's result into `out` (emptied when it failed), and whether it succeeded.
template <typename String>
bool convert(std::optional<String> converted, String& out) {
    out = converted ? std::move(*converted) : String();
    return converted.has_value();
}

}  // namespace

// A final delimiter adds no empty piece: "a,b," gives two pieces, "a,,b" gives three and an empty
// text gives none.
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
    // Matching ignores ASCII case by searching an upper-case copy. Both strings get each
    // replacement at the same place, which keeps their offsets equal.
    std::string result = text;
    std::string search = std::move(text);
    upper(search);
    upper(pattern);
    std::size_t pos = 0;
    while ((pos = search.find(pattern, pos)) != std::string::npos) {
        result.replace(pos, pattern.size(), replacement);
        search.replace(pos, pattern.size(), replacement);
        // Continues behind the inserted text; otherwise replacing "A" by "AA" would never end.
        pos += replacement.size();
    }
    return result;
}

std::string StringUtil::UriEncode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // Built once, on the first call. Only digits and ASCII letters pass, so a space becomes %20
    // and '-' becomes %2D.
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
        // A plain char can be negative, which would index outside the table.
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
    // Added as long long, so a large start and count cannot overflow int.
    if (static_cast<long long>(start) + count < length) {
        piece = wide.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
    } else {
        // The cut reaches the end and takes what is left: length 5, start 3, count 10 leaves 2
        // units. When nothing is left, the whole text is returned.
        const int rest = length - start;
        count = rest;
        piece = rest > 0 ? wide.substr(static_cast<std::size_t>(start)) : wide;
    }
    std::string out;
    // Fails only when the cut splits a surrogate pair.
    if (!utf16ToUtf8(piece, out)) return clampedSubstr(text, start, count);
    return out;
}

// Counts in UTF-16 units, so a cut through a surrogate pair makes the conversion fail and the
// result empty.
std::string StringUtil::cutUtf816ToUtf8(std::u16string text, int start, int count) {
    std::string out;
    if (!utf16ToUtf8(clampedSubstr(text, start, count), out)) return std::string();
    return out;
}

// A character above U+FFFF counts as 2, any other as 1: U+1F600 has 4 bytes but length 2.
int StringUtil::getLengthUtf8String(std::string text) {
    std::u16string wide;
    if (!utf8ToUtf16(text, wide)) return static_cast<int>(text.size());
    return static_cast<int>(wide.size());
}

bool StringUtil::utf8ToUtf16(const std::string& in, std::u16string& out) {
    return convert(engine::strictUtf8ToUtf16(in), out);
}

bool StringUtil::utf16ToUtf8(const std::u16string& in, std::string& out) {
    return convert(engine::strictUtf16ToUtf8(in), out);
}
