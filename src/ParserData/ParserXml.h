#pragma once
#include <string>

// Small readers of XML answers (RapidXML) and of Base64 description texts.
class ParserXml {
public:
    // The leading decimal number of the first element's text (0 when it is not a number or is outside int); -1 for
    // a null text, a document without elements, text that is not well-formed XML (logged) and
    // nesting deeper than the parser may safely follow.
    static int getUserId(const char* xml);
    // The Base64-decoded text without its "<p>", "</p>" and "<br />" tags; empty for empty text.
    static std::string parDesVideo(const std::string& text);
};
