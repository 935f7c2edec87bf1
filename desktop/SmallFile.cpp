#include "desktop/SmallFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace desktop {

std::optional<std::string> readSmallFile(const std::string& path, std::size_t maxBytes) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > maxBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    text.reserve(static_cast<std::size_t>(size));
    // Bounded again while reading: the file may have grown since its size was taken.
    std::istreambuf_iterator<char> it(in), end;
    for (; it != end && text.size() <= maxBytes; ++it) text.push_back(*it);
    if (text.size() > maxBytes) return std::nullopt;
    return text;
}

}  // namespace desktop
