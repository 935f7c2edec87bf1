#pragma once
#include <string>

// Base64 of RFC 4648: standard alphabet, "=" padding.
std::string base64_encode(const unsigned char* bytes, unsigned int count);
// Decodes up to the end, the first "=" or the first character outside the alphabet, whichever
// comes first; a last partial group of 2 or 3 characters gives 1 or 2 bytes.
std::string base64_decode(const std::string& text);
