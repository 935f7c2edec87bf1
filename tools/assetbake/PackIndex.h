#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Files.h"
#include "ImageHeader.h"

namespace assetbake {

// One record of the pack index: where image id i's bytes are kept.
struct PackRecord {
    std::string name;  // the image's path; kept by the loader, not used for lookup
    std::string file;  // packed data file, relative to the assets folder
    std::int32_t offset = 0;
    std::int32_t size = 0;  // 0: not packed, the loader reads the plain path
    HeaderType type = HeaderType::None;
    std::uint8_t key = 0;  // added (mod 256) to every stored byte of name and file
};

// Record layout, big-endian: length (2, = 16 + N + F), key (1), type (1), N (2), name, F (2), file,
// offset (4), size (4).
Bytes encodePackIndex(const std::vector<PackRecord>& records);
std::vector<PackRecord> decodePackIndex(const Bytes& bytes, const std::string& what);

}  // namespace assetbake
