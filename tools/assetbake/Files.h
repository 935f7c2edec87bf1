#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assetbake {

using Bytes = std::vector<std::uint8_t>;

// Whole-file reads and writes; failures throw Failure naming the path.
Bytes readFile(const std::filesystem::path& path);
// Creates the parent folders first.
void writeFile(const std::filesystem::path& path, const Bytes& bytes);
void writeText(const std::filesystem::path& path, const std::string& text);
void copyFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace assetbake
