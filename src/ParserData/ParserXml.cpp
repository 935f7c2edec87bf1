/*
 * Extracts a number from an XML answer and plain text from a Base64 description. getUserId checks
 * the nesting depth, parses a private copy and reads the first element's text through
 * leadingNumber; parDesVideo decodes and then strips tags with eraseEach.
 */
#include "ParserData/ParserXml.h"

#include <rapidxml/rapidxml.hpp>

#include <cctype>
#include <charconv>
#include <cstring>
#include <string_view>
#include <vector>

#include "ParserData/XmlNesting.h"
#include "engine/base/Log.h"
#include "util/base64.h"

namespace {

// RapidXML descends recursively, one stack frame chain per level: refuse deeper documents first.
constexpr int kMaxNesting = 256;

// std::from_chars accepts neither leading white space nor a plus sign, so both are skipped by
// hand: " +42abc" gives 42.
int leadingNumber(const char* text) {
    while (std::isspace(static_cast<unsigned char>(*text))) ++text;
    if (*text == '+') ++text;
    int value = 0;
    const char* end = text + std::strlen(text);
    if (std::from_chars(text, end, value).ec != std::errc{}) return 0;
    return value;
}

void eraseEach(std::string& text, std::string_view tag) {
    // The search resumes at the same position because the text behind the erased tag has moved
    // there.
    for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at)) text.erase(at, tag.size());
}

}  // namespace

int ParserXml::getUserId(const char* xml) {
    if (!xml) return -1;
    const std::string_view source(xml);
    if (xmlElementDepth(source) > kMaxNesting) {
        engine::log("ParserXml: nesting deeper than %d refused", kMaxNesting);
        return -1;
    }
    // RapidXML writes into the text it parses and its nodes point into it, so the buffer must be a
    // writable copy that outlives their use.
    std::vector<char> buffer(source.begin(), source.end());
    buffer.push_back('\0');
    rapidxml::xml_document<> document;
    try {
        document.parse<rapidxml::parse_default | rapidxml::parse_validate_closing_tags>(buffer.data());
    } catch (const rapidxml::parse_error& error) {
        engine::log("ParserXml: not well-formed XML (%s)", error.what());
        return -1;
    }
    const rapidxml::xml_node<>* element = document.first_node();
    return element ? leadingNumber(element->value()) : -1;
}

std::string ParserXml::parDesVideo(const std::string& text) {
    if (text.empty()) return {};
    std::string decoded = base64_decode(text);
    for (std::string_view tag : {"<p>", "</p>", "<br />"}) eraseEach(decoded, tag);
    return decoded;
}
