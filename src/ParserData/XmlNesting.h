#pragma once
#include <string_view>

// How deep the elements of an XML text nest, read the way the XML parser will read it, so that a
// document can be refused before the parser's recursion meets it. Never less than the depth the
// parser reaches on the text; text, attribute values, comments, CDATA, declarations and doctypes
// count nothing.
int xmlElementDepth(std::string_view text);
