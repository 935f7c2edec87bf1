/*
 * Builds the path tables as strings once during static initialisation, so that Res can return
 * references into them; another file's static initialisers must not rely on them being filled.
 */
#include "resources/ResDefault.h"

namespace ResDefault {

namespace {

template <std::size_t N>
std::array<std::string, N> pathsOf(const std::array<ResourcePath, N>& table) {
    std::array<std::string, N> paths;
    for (std::size_t id = 0; id < N; ++id) paths[id] = table[id].path;
    return paths;
}

}  // namespace

const std::array<std::string, kSoundCount> R_Sound = pathsOf(snd::kTable);
const std::array<std::string, kImageCount> R_Img = pathsOf(img::kTable);

std::string R_String[kStringCount];

}  // namespace ResDefault
