#pragma once
#include <vector>

namespace assetbake {

// A free font from a Debian package, installed under the file name the game uses.
struct FontRecipe {
    const char* path;         // in the assets folder
    const char* source;       // the installed font file
    const char* licence;      // the package's copyright file
};

const std::vector<FontRecipe>& fontTable();
// The licence's name beside the font: "<font path>.copyright".
const char* licenceSuffix();

}  // namespace assetbake
