/*
 * Turns a pack back into images: the index is decoded first, then each record is checked, its
 * bytes are cut from its data file and its header is restored. A bad record only marks its own
 * entry, so entries match the index one for one and an entry's position is its id.
 */
#include "PackReader.h"

#include <map>

#include "Failure.h"
#include "ImageHeader.h"
#include "resources/DataFiles.h"

namespace assetbake {

namespace fs = std::filesystem;

std::vector<PackEntry> readPack(const fs::path& assetsDir) {
    const std::string indexName = datafiles::kPackIndex;
    const std::vector<PackRecord> records = decodePackIndex(readFile(assetsDir / indexName), indexName);
    // Whole data files by name, so records that share a file read it from disk once per call.
    std::map<std::string, Bytes> dataFiles;
    std::vector<PackEntry> entries;
    for (size_t id = 0; id < records.size(); ++id) {
        PackEntry entry;
        entry.id = static_cast<int>(id);
        entry.record = records[id];
        const PackRecord& record = entry.record;
        const std::string label = indexName + ": record " + std::to_string(id) + " (" + record.name + "): ";
        if (record.size == 0) {
            entry.problem = label + "not packed (size 0)";
        } else if (record.offset < 0 || record.size < 0) {
            entry.problem = label + "negative offset or size";
        } else if (record.file.empty() || record.file.find("..") != std::string::npos || record.file[0] == '/') {
            // A leading slash would make the join below discard assetsDir, and ".." could climb
            // out of it.
            entry.problem = label + "data file name \"" + record.file + "\" is not a path inside the assets";
        } else {
            auto found = dataFiles.find(record.file);
            if (found == dataFiles.end() && fs::exists(assetsDir / record.file)) {
                found = dataFiles.emplace(record.file, readFile(assetsDir / record.file)).first;
            }
            if (found == dataFiles.end()) {
                entry.problem = label + "data file " + record.file + " is missing";
            } else if (static_cast<size_t>(record.offset) + static_cast<size_t>(record.size) > found->second.size()) {
                // The end is exclusive: offset 100 with size 50 needs 150 bytes, so a 150-byte
                // file passes and a 140-byte one lands here.
                entry.problem = label + "bytes " + std::to_string(record.offset) + ".." +
                                std::to_string(record.offset + static_cast<long long>(record.size)) + " run past the end of " +
                                record.file + " (" + std::to_string(found->second.size()) + " bytes)";
            } else {
                const auto begin = found->second.begin() + record.offset;
                entry.image.assign(begin, begin + record.size);
                // Works on the entry's own copy, leaving the cached file as stored for later
                // records.
                restoreHeader(entry.image, record.type);
            }
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace assetbake
