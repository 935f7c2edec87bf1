#pragma once
#include <array>
#include <string>

#include "resources/DataFiles.h"
#include "resources/ImageIds.h"
#include "resources/SoundIds.h"

// The default resource tables: asset paths by sound and image id (from the one declaration in
// SoundIds.h and ImageIds.h), and the default-language texts by string id (empty until
// Res::loadString fills them).
namespace ResDefault {

constexpr int kSoundCount = snd::kCount;
constexpr int kImageCount = img::kCount;
constexpr int kStringCount = datafiles::kStringCount;

extern const std::array<std::string, kSoundCount> R_Sound;
extern const std::array<std::string, kImageCount> R_Img;
extern std::string R_String[kStringCount];

}  // namespace ResDefault
