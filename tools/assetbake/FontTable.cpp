#include "FontTable.h"

#include "resources/FontNames.h"

namespace assetbake {

const std::vector<FontRecipe>& fontTable() {
    static const std::vector<FontRecipe> table = {
        // Labels and titles: a heavy sans.
        {fonts::kBanque, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
         "/usr/share/doc/fonts-dejavu-core/copyright"},
        // The pause title: a bold italic.
        {fonts::kDimboItalic, "/usr/share/fonts/truetype/freefont/FreeSansBoldOblique.ttf",
         "/usr/share/doc/fonts-freefont-ttf/copyright"},
        // Dialog texts: the sans metric-compatible with the font the layout was made for.
        {fonts::kArial, "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
         "/usr/share/doc/fonts-liberation2/copyright"},
    };
    return table;
}

const char* licenceSuffix() { return ".copyright"; }

}  // namespace assetbake
