#pragma once
#include <array>

#include "Synth.h"
#include "resources/SoundIds.h"

namespace assetbake {

struct SoundRecipe {
    int id;
    Pcm (*synth)();
    int kbps;

    const char* path() const { return snd::kTable[static_cast<std::size_t>(id)].path; }
};

// The game's sound table, all ids in order.
const std::array<SoundRecipe, snd::kCount>& soundTable();

}  // namespace assetbake
