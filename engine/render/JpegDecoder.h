#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/render/Image.h"

namespace engine {

// JPEG through libjpeg-turbo. Damaged data is an error rather than a grey-filled picture, a
// progressive file may not have more scans than real encoders write, and pictures over Image's
// size limit are refused from their header, before any pixel memory is taken.
class JpegDecoder {
public:
    static bool hasSignature(const std::uint8_t* data, std::size_t size);
    // Nullopt with a log line when the data does not decode or the picture is too large.
    static std::optional<Image> decode(const std::uint8_t* data, std::size_t size);
};

}  // namespace engine
