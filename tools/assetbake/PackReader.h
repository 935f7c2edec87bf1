#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "Files.h"
#include "PackIndex.h"

namespace assetbake {

// One image read back from a pack, its header restored as the game's loader does.
struct PackEntry {
    int id = 0;
    PackRecord record;
    Bytes image;          // empty when `problem` is set
    std::string problem;  // "" when the bytes could be read
};

// Reads the index and every record's bytes under `assetsDir`. An unreadable or malformed index
// throws Failure; a record whose bytes cannot be read keeps its problem in the entry.
std::vector<PackEntry> readPack(const std::filesystem::path& assetsDir);

}  // namespace assetbake
