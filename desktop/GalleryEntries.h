#pragma once
#include <functional>
#include <string>
#include <vector>

namespace desktop {

// One button of the gallery: its label and what a tap opens.
struct GalleryEntry {
    std::string label;
    std::function<void()> open;
};

// The gallery's buttons, in the order they are laid out.
const std::vector<GalleryEntry>& galleryEntries();

// The index of the entry labelled `label`, or -1.
int galleryEntryIndex(const std::string& label);

}  // namespace desktop
