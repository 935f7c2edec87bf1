#include "ParserData/XmlNesting.h"

#include <algorithm>

namespace {

constexpr std::size_t kNone = std::string_view::npos;

// Markup that holds no elements, by its opening and what ends it. First match wins, so "<!" (any
// other declaration) comes last.
struct Skipped {
    std::string_view opening;
    std::string_view terminator;
};
constexpr Skipped kSkipped[] = {
    {"<?", "?>"}, {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<!", ">"},
};

std::size_t pastTerminator(std::string_view text, std::size_t from, std::string_view terminator) {
    const std::size_t at = text.find(terminator, from);
    return at == kNone ? text.size() : at + terminator.size();
}

bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A doctype ends at the first '>' outside its bracketed internal subset. Like the parser, only
// "<!DOCTYPE" followed by white space is one.
bool startsDoctype(std::string_view rest) {
    constexpr std::string_view kOpening = "<!DOCTYPE";
    return rest.size() > kOpening.size() && rest.starts_with(kOpening) && isXmlSpace(rest[kOpening.size()]);
}

std::size_t pastDoctype(std::string_view text, std::size_t from) {
    int brackets = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '[') {
            ++brackets;
        } else if (text[i] == ']') {
            brackets = std::max(0, brackets - 1);
        } else if (text[i] == '>' && brackets == 0) {
            return i + 1;
        }
    }
    return text.size();
}

struct StartTag {
    std::size_t next;  // just past its '>', or the end of the text where the parser gives up
    bool selfClosing;
};

// Names end where the parser's do: an element's at white space, '/', '>' or '?', an attribute's
// also at '!', '<' and '='. Quotes belong to either.
bool endsElementName(char c) { return isXmlSpace(c) || c == '/' || c == '>' || c == '?'; }
bool endsAttributeName(char c) { return endsElementName(c) || c == '!' || c == '<' || c == '='; }

std::size_t skipWhile(std::string_view text, std::size_t at, bool (*keep)(char)) {
    while (at < text.size() && keep(text[at])) ++at;
    return at;
}

// A start tag read the way the parser reads it: name, then name="value" pairs with quoted values.
// Where the parser would give up, the scan ends too: it reads nothing past that point.
StartTag readStartTag(std::string_view text, std::size_t from) {
    const StartTag givenUp{text.size(), false};
    std::size_t at = skipWhile(text, from, [](char c) { return !endsElementName(c); });
    if (at == from) return givenUp;
    for (;;) {
        at = skipWhile(text, at, isXmlSpace);
        if (at >= text.size() || endsAttributeName(text[at])) break;
        at = skipWhile(text, skipWhile(text, at, [](char c) { return !endsAttributeName(c); }), isXmlSpace);
        if (at >= text.size() || text[at] != '=') return givenUp;
        at = skipWhile(text, at + 1, isXmlSpace);
        if (at >= text.size() || (text[at] != '"' && text[at] != '\'')) return givenUp;
        const std::size_t closing = text.find(text[at], at + 1);
        if (closing == kNone) return givenUp;
        at = closing + 1;
    }
    if (at < text.size() && text[at] == '>') return {at + 1, false};
    if (text.substr(at).starts_with("/>")) return {at + 2, true};
    return givenUp;
}

// Just past the markup at `at` (a '<') that holds no elements, or kNone when it is a tag.
std::size_t pastSkipped(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(at);
    if (startsDoctype(rest)) return pastDoctype(text, at + 1);
    for (const Skipped& skipped : kSkipped) {
        if (rest.starts_with(skipped.opening)) return pastTerminator(text, at + skipped.opening.size(), skipped.terminator);
    }
    return kNone;
}

}  // namespace

int xmlElementDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    std::size_t at = text.find('<');
    while (at != kNone) {
        std::size_t next = pastSkipped(text, at);
        if (next == kNone && text.substr(at).starts_with("</")) {
            depth = std::max(0, depth - 1);
            next = pastTerminator(text, at, ">");
        } else if (next == kNone) {
            const StartTag tag = readStartTag(text, at + 1);
            deepest = std::max(deepest, depth + 1);
            if (!tag.selfClosing) ++depth;
            next = tag.next;
        }
        at = text.find('<', next);
    }
    return deepest;
}
