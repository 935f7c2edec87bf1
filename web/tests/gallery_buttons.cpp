// Prints where each gallery button sits, one "x y label" line per button in design units, so that
// the browser tests tap the buttons the desktop lays out instead of keeping a copy of the layout.
#include <cstdio>

#include "desktop/GalleryEntries.h"
#include "desktop/GalleryScreen.h"

int main() {
    const auto& entries = desktop::galleryEntries();
    const int count = static_cast<int>(entries.size());
    for (int i = 0; i < count; ++i) {
        const engine::Vec2 at = desktop::GalleryScreen::buttonPosition(i, count);
        std::printf("%g %g %s\n", at.x, at.y, entries[static_cast<std::size_t>(i)].label.c_str());
    }
    return 0;
}
