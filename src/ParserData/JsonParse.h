#pragma once
#include <rapidjson/document.h>

#include <string_view>

// The one way JSON from outside (the Java side, the network) is parsed. The parser is iterative,
// so nesting costs heap rather than stack, and text nested deeper than kMaxJsonDepth is refused,
// so hostile input can neither overflow the stack nor build a value tree that is costly to walk.
constexpr unsigned kMaxJsonDepth = 64;

// Fills the document from the text; false (the document left null) when the text is not one
// complete JSON value or nests too deeply, with one log line for the latter.
bool parseJson(std::string_view text, rapidjson::Document& document);
