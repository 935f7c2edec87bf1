#pragma once
#include "resources/ImageIds.h"
#include "resources/SoundIds.h"

namespace assetbake {

// File names the game reads, relative to the assets folder.
inline constexpr const char* kPackIndexPath = "datar/dat1534689.dat";
inline constexpr const char* kStringsDefaultPath = "datar/dats126723.dat";
inline constexpr const char* kStringsVietnamesePath = "datar/datsvn126723.dat";
inline constexpr int kImageCount = img::kCount;
inline constexpr int kSoundCount = snd::kCount;
inline constexpr int kStringCount = 28;

}  // namespace assetbake
