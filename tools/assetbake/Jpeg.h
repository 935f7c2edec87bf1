#pragma once
#include <cstdint>

#include "Canvas.h"
#include "Files.h"

namespace assetbake {

// Baseline JPEG of an opaque canvas. The file starts with exactly the 22 bytes the game's loader writes
// back over a packed JPEG (SOI, JFIF 1.2 APP0 without density or thumbnail, then the first DQT marker);
// the writer checks that itself.
Bytes encodeJpeg(const Canvas& canvas, int quality);

struct RgbImage {
    int width = 0;
    int height = 0;
    Bytes rgb;
};
// The largest side of a picture the baker reads, as in the game: more than any asset needs, and it
// keeps a damaged or hostile header from asking for gigabytes.
inline constexpr std::uint32_t kMaxPictureSide = 4096;

// Throws Failure if `bytes` is not a decodable JPEG or is larger than kMaxPictureSide on a side.
RgbImage decodeJpeg(const Bytes& bytes);

}  // namespace assetbake
