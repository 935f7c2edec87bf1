/*
 * Writes the contents of a pack directory out as separate image files plus two editable text
 * files. Images go first, one by one, so a bad record stops the run with the earlier ones already
 * written and the texts not yet reached.
 */
#include <cstdio>

#include "Commands.h"
#include "Failure.h"
#include "PackReader.h"
#include "StringFile.h"
#include "resources/DataFiles.h"

namespace assetbake {

namespace fs = std::filesystem;

namespace {

// Texts one per line, the form `strings` reads back.
void unpackStrings(const fs::path& assetsDir, const fs::path& outDir, const std::string& name) {
    const std::vector<std::string> texts = decodeStringFile(readFile(assetsDir / name), name);
    std::string lines;
    for (const std::string& text : texts) {
        // The last text gets a newline too; without it an empty final text would vanish when the
        // lines are split again.
        lines += text + "\n";
    }
    writeText(outDir / (name + ".txt"), lines);
}

}  // namespace

void runUnpack(const fs::path& assetsDir, const fs::path& outDir) {
    const std::vector<PackEntry> entries = readPack(assetsDir);
    for (const PackEntry& entry : entries) {
        if (!entry.problem.empty()) {
            throw Failure(entry.problem);
        }
        // Checked before the join, because joining an absolute path would discard outDir and ".."
        // could climb out of it. The test is broad: a name such as "a..b.png" is refused as well.
        if (entry.record.name.find("..") != std::string::npos || entry.record.name.empty() ||
            entry.record.name[0] == '/') {
            throw Failure(std::string(datafiles::kPackIndex) + ": record " + std::to_string(entry.id) + ": name \"" +
                          entry.record.name + "\" is not a relative path");
        }
        writeFile(outDir / entry.record.name, entry.image);
    }
    unpackStrings(assetsDir, outDir, datafiles::kStrings);
    unpackStrings(assetsDir, outDir, datafiles::kStringsVn);
    std::printf("assetbake: %zu images and 2 string files unpacked into %s\n", entries.size(), outDir.string().c_str());
}

}  // namespace assetbake
