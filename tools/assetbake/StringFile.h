#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Files.h"

namespace assetbake {

// The text table file: 4 unread bytes, a key byte, then per text a 2-byte big-endian length and the
// text's bytes each stored minus the key (mod 256).
Bytes encodeStringFile(const std::vector<std::string>& texts, std::uint8_t key);
// `what` names the file in errors; a record running past the end throws.
std::vector<std::string> decodeStringFile(const Bytes& bytes, const std::string& what);

}  // namespace assetbake
