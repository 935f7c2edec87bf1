#pragma once
// Small helpers shared by the fuzz targets.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzsupport {

inline std::string text(const std::uint8_t* data, std::size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

inline std::vector<std::uint8_t> bytes(const std::uint8_t* data, std::size_t size) { return {data, data + size}; }

// The input cut at each NUL byte: a list of texts from one input.
std::vector<std::string> splitAtNul(std::string_view input);

// A fresh directory of the process's own, made on first use, ending in '/'; the engine's writable
// path points at it and so do the asset search paths.
const std::string& scratchDirectory();

// Writes the bytes to `name` in the scratch directory, replacing what was there.
void writeScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size);

}  // namespace fuzzsupport
