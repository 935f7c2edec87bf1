#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Files.h"
#include "PackIndex.h"

namespace assetbake {

struct NamedImage {
    std::string path;  // the image table's path
    Bytes bytes;       // the complete image file
};

struct PackOutput {
    std::vector<PackRecord> records;
    Bytes index;
    std::map<std::string, Bytes> dataFiles;  // relative path -> contents
};

// Packs images (record i = images[i]) into one data file per top folder, each image stored with its
// header masked, and the index that locates them. Throws Failure for an image whose header the loader
// could not restore.
PackOutput packImages(const std::vector<NamedImage>& images);
// Writes the index and the data files under the assets folder.
void writePack(const std::filesystem::path& assetsDir, const PackOutput& pack);

}  // namespace assetbake
