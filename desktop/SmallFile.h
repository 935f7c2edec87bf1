#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace desktop {

// The whole of a file the desktop platform keeps in the data directory, if it is there and no
// larger than `maxBytes`: a bigger one is not read (the directory is the user's to edit).
std::optional<std::string> readSmallFile(const std::string& path, std::size_t maxBytes);

}  // namespace desktop
