#pragma once
#include <array>
#include <cstdint>

#include "Files.h"

namespace assetbake {

// The loader's header kinds of a pack record.
enum class HeaderType : std::uint8_t { None = 0, Png = 1, Jpeg = 2 };

// What the loader writes back over the first bytes of a packed image.
inline constexpr std::array<std::uint8_t, 16> kPngHeader = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A,
                                                            0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52};
inline constexpr std::array<std::uint8_t, 22> kJpegHeader = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46,
                                                             0x49, 0x46, 0x00, 0x01, 0x02, 0x00, 0x00, 0x01,
                                                             0x00, 0x01, 0x00, 0x00, 0xFF, 0xDB};

// The kind whose restored header the file already starts with, or None.
HeaderType detectHeader(const Bytes& image);
// Replaces the header with bytes drawn from `seed`, none of which leaves a recognisable signature.
void maskHeader(Bytes& image, HeaderType type, std::uint64_t seed);
// The loader's restoration: the known header over the first bytes.
void restoreHeader(Bytes& image, HeaderType type);

}  // namespace assetbake
