#include "desktop/GalleryEntries.h"

#include <algorithm>

#include "app/AppManager.h"
#include "ui/Toast.h"

namespace desktop {
namespace {

AppManager* app() { return AppManager::getInstance(); }

void showThreeToasts() {
    for (const char* text : {"First of three", "Second of three", "Third of three"}) Toast::show(app(), text, 1);
}

}  // namespace

const std::vector<GalleryEntry>& galleryEntries() {
    // To add a widget, add one line {"Label", opener} where its button should appear (two columns,
    // filled row by row). The opener runs on the main thread when the button is tapped, with
    // AppManager as the running scene; put a longer opener in a function above.
    static const std::vector<GalleryEntry> entries = {
        {"Toast", [] { Toast::show(app(), "A toast from the gallery", 2); }},
        {"Three toasts", showThreeToasts},
        {"Exit hint", [] { app()->onShowHintExit(); }},
        {"Quit confirmation", [] { app()->confirmQuit(); }},
    };
    return entries;
}

int galleryEntryIndex(const std::string& label) {
    const std::vector<GalleryEntry>& entries = galleryEntries();
    const auto it = std::find_if(entries.begin(), entries.end(), [&label](const GalleryEntry& e) { return e.label == label; });
    return it == entries.end() ? -1 : static_cast<int>(it - entries.begin());
}

}  // namespace desktop
