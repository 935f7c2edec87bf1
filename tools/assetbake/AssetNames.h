#pragma once
#include "resources/ImageIds.h"
#include "resources/SoundIds.h"

namespace assetbake {

// How many images and sounds the game names. The data files' paths and the string count are the
// game's own declaration too, in resources/DataFiles.h.
inline constexpr int kImageCount = img::kCount;
inline constexpr int kSoundCount = snd::kCount;

}  // namespace assetbake
