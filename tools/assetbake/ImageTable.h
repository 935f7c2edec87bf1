#pragma once
#include <string>
#include <vector>

#include "Canvas.h"
#include "Files.h"

namespace assetbake {

using Painter = void (*)(Canvas&);

// One entry of the game's image table (ids 0..73 in order).
struct ImageRecipe {
    int id;
    const char* path;
    int width;
    int height;
    Painter paint;
    // The game also opens this one by its plain path, outside the pack.
    bool plainFile;
};

const std::vector<ImageRecipe>& imageTable();
bool isJpegPath(const std::string& path);
// The finished file: PNG, or JPEG for .jpg paths.
Bytes renderImage(const ImageRecipe& recipe);

}  // namespace assetbake
