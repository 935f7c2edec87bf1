#pragma once
#include <array>
#include <string>

#include "Canvas.h"
#include "Files.h"
#include "resources/ImageIds.h"

namespace assetbake {

using Painter = void (*)(Canvas&);

// How the baker makes one image of the game's image table (all ids, in order).
struct ImageRecipe {
    int id;
    int width;
    int height;
    Painter paint;
    // The game also opens this one by its plain path, outside the pack.
    bool plainFile;

    const char* path() const { return img::kTable[static_cast<std::size_t>(id)].path; }
};

const std::array<ImageRecipe, img::kCount>& imageTable();
bool isJpegPath(const std::string& path);
// The finished file: PNG, or JPEG for .jpg paths.
Bytes renderImage(const ImageRecipe& recipe);

}  // namespace assetbake
