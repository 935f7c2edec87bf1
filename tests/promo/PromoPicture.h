#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace promotest {

// A small opaque picture in the promotion's portrait proportions, as PNG bytes.
inline std::vector<std::uint8_t> picturePng(const std::string& scratchPath) {
    engine::Image image(40, 60, std::vector<std::uint8_t>(40 * 60 * 4, 200));
    image.saveToPNG(scratchPath);
    std::vector<std::uint8_t> bytes;
    if (FILE* file = std::fopen(scratchPath.c_str(), "rb")) {
        for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) bytes.push_back(static_cast<std::uint8_t>(c));
        std::fclose(file);
    }
    return bytes;
}

}  // namespace promotest
