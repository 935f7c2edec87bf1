#pragma once
#include <vector>

#include "Synth.h"

namespace assetbake {

struct SoundRecipe {
    int id;
    const char* path;
    Pcm (*synth)();
    int kbps;
};

// The game's sound table, ids 0..20 in order.
const std::vector<SoundRecipe>& soundTable();

}  // namespace assetbake
