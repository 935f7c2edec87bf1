#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

// PNG through libspng, which treats a cut or damaged chunk as an error and bounds what it reads:
// pictures over Image's size limit are refused from their header, before any pixel memory is
// taken, and no chunk may be larger than a picture at that limit could need.
class PngCodec {
public:
    static bool hasSignature(const std::uint8_t* data, std::size_t size);
    // Nullopt with a log line when the data does not decode or the picture is too large.
    static std::optional<Image> decode(const std::uint8_t* data, std::size_t size);
    // The image as an RGBA8 PNG file's bytes; empty with a log line on failure.
    static std::vector<std::uint8_t> encode(const Image& image);
};

}  // namespace engine
