/*
 * Builds the image pack in memory, then writes it out. packImages appends each masked image to the
 * data file of its folder and notes where it landed, and writePack stores the result. A record's
 * position is its image's id, so the order of the input matters.
 */
#include "ImagePacker.h"

#include <limits>

#include "Failure.h"
#include "ImageHeader.h"
#include "resources/DataFiles.h"

namespace assetbake {

namespace {

// One data file per top folder of the image table.
std::string dataFileFor(const std::string& imagePath) {
    // A path without a slash yields the whole name here and normally ends in the fallback file.
    const std::string folder = imagePath.substr(0, imagePath.find('/'));
    if (folder == "common") {
        return "datar/dat2718281.dat";
    }
    if (folder == "Gameplay") {
        return "datar/dat2718282.dat";
    }
    if (folder == "Menu") {
        return "datar/dat2718283.dat";
    }
    return "datar/dat2718289.dat";
}

// A key per record that varies from record to record and is never 0.
std::uint8_t recordKey(int id) {
    // Wraps at 256: id 0 gives 0x35, id 1 gives 0x80, id 3 gives 0x16. The odd factor keeps 256
    // successive ids apart, except that id 129 lands on 0 and shares 0x5C with id 21.
    const auto key = static_cast<std::uint8_t>(0x35 + id * 0x4B);
    return key == 0 ? 0x5C : key;
}

}  // namespace

PackOutput packImages(const std::vector<NamedImage>& images) {
    PackOutput out;
    for (size_t id = 0; id < images.size(); ++id) {
        const NamedImage& image = images[id];
        const HeaderType type = detectHeader(image.bytes);
        if (type == HeaderType::None) {
            throw Failure(image.path + ": starts neither with the PNG header nor with the JPEG header the loader " +
                          "restores (JFIF 1.2 APP0, no density, no thumbnail, then DQT)");
        }
        PackRecord record;
        record.name = image.path;
        record.file = dataFileFor(image.path);
        record.type = type;
        record.key = recordKey(static_cast<int>(id));
        Bytes& data = out.dataFiles[record.file];
        // Offset and size are stored as signed 32-bit values, and this bound makes both casts
        // below exact.
        if (data.size() + image.bytes.size() > static_cast<size_t>(std::numeric_limits<std::int32_t>::max())) {
            throw Failure(record.file + ": packed data would exceed 2 GiB");
        }
        record.offset = static_cast<std::int32_t>(data.size());
        record.size = static_cast<std::int32_t>(image.bytes.size());
        Bytes stored = image.bytes;
        // Masks a copy, as the input is const. The size is already recorded, so masking must keep
        // the length.
        maskHeader(stored, type, id + 1);
        data.insert(data.end(), stored.begin(), stored.end());
        out.records.push_back(record);
    }
    out.index = encodePackIndex(out.records);
    return out;
}

void writePack(const std::filesystem::path& assetsDir, const PackOutput& pack) {
    writeFile(assetsDir / datafiles::kPackIndex, pack.index);
    for (const auto& [name, bytes] : pack.dataFiles) {
        writeFile(assetsDir / name, bytes);
    }
}

}  // namespace assetbake
