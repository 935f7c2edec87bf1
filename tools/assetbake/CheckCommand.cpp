/*
 * Compares a baked assets folder with the recipe tables and the expected counts, and reports what
 * does not match. runCheck passes one Problems through the checks in turn; a mismatch is printed
 * as it is met and the check carries on, so a single run can show many of them. A Failure thrown
 * while reading or decoding is caught inside the check and becomes one more problem, leaving the
 * later checks to run. The number of problems is the result.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "AssetNames.h"
#include "Commands.h"
#include "Failure.h"
#include "FontTable.h"
#include "ImageDecode.h"
#include "ImageHeader.h"
#include "ImageTable.h"
#include "Mp3Frames.h"
#include "PackReader.h"
#include "SoundTable.h"
#include "StringFile.h"
#include "engine/base/Utf8.h"
#include "resources/DataFiles.h"

namespace assetbake {

namespace fs = std::filesystem;

namespace {

// Prints each problem to stderr at once and keeps only the count, which runCheck returns.
class Problems {
public:
    void add(const std::string& problem) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        ++_count;
    }
    int count() const { return _count; }

private:
    int _count = 0;
};

void checkImages(const fs::path& assetsDir, Problems& problems) {
    std::vector<PackEntry> entries;
    try {
        entries = readPack(assetsDir);
    } catch (const Failure& failure) {
        // With no readable pack there are no records to judge, so this check ends here with one
        // problem.
        problems.add(failure.what());
        return;
    }
    if (entries.size() != static_cast<size_t>(kImageCount)) {
        problems.add(std::string(datafiles::kPackIndex) + ": " + std::to_string(entries.size()) + " records, expected " +
                     std::to_string(kImageCount));
    }
    for (const PackEntry& entry : entries) {
        const std::string label = std::string(datafiles::kPackIndex) + ": record " + std::to_string(entry.id) + ": ";
        // A record that the reader already found bad carries its own message; its name, type and
        // image are not looked at.
        if (!entry.problem.empty()) {
            problems.add(entry.problem);
            continue;
        }
        // Record n must name the image of table row n. The bound is tested first because an id of
        // kImageCount or more has no row to compare with.
        if (entry.id < kImageCount && entry.record.name != imageTable()[static_cast<size_t>(entry.id)].path()) {
            problems.add(label + "names \"" + entry.record.name + "\" but image id " + std::to_string(entry.id) +
                         " is \"" + imageTable()[static_cast<size_t>(entry.id)].path() + "\"");
        }
        const HeaderType wanted = isJpegPath(entry.record.name) ? HeaderType::Jpeg : HeaderType::Png;
        if (entry.record.type != wanted) {
            problems.add(label + "header type " + std::to_string(static_cast<int>(entry.record.type)) +
                         " does not match the file name " + entry.record.name);
        }
        // The decoded picture is dropped; what counts is whether decoding throws.
        try {
            decodeImage(entry.image);
        } catch (const Failure& failure) {
            problems.add(label + entry.record.name + " after header restoration: " + failure.what());
        }
    }
}

void checkStrings(const fs::path& assetsDir, const std::string& name, Problems& problems) {
    try {
        const std::vector<std::string> texts = decodeStringFile(readFile(assetsDir / name), name);
        // A wrong count does not stop the check: the texts that are there still get the UTF-8
        // test, numbered from 0.
        if (texts.size() != static_cast<size_t>(datafiles::kStringCount)) {
            problems.add(name + ": " + std::to_string(texts.size()) + " texts, expected " + std::to_string(datafiles::kStringCount));
        }
        for (size_t i = 0; i < texts.size(); ++i) {
            if (!engine::isValidUtf8(texts[i])) {
                problems.add(name + ": text " + std::to_string(i) + " is not valid UTF-8");
            }
        }
    } catch (const Failure& failure) {
        problems.add(failure.what());
    }
}

void checkSounds(const fs::path& assetsDir, Problems& problems) {
    for (const SoundRecipe& recipe : soundTable()) {
        try {
            const Mp3Summary summary = scanMp3(readFile(assetsDir / recipe.path()), recipe.path());
            // The two music loops (ids 0 and 1) must run long enough not to tire the ear.
            if (recipe.id <= 1 && summary.seconds < 30.0) {
                problems.add(std::string(recipe.path()) + ": music loop of " + std::to_string(summary.seconds) +
                             " s, expected 30 s or more");
            }
        } catch (const Failure& failure) {
            problems.add(failure.what());
        }
    }
}

void checkFonts(const fs::path& assetsDir, Problems& problems) {
    for (const FontRecipe& font : fontTable()) {
        for (const std::string& name : {std::string(font.path), std::string(font.path) + licenceSuffix()}) {
            // The order matters: file_size throws for a missing file, so it is asked only once the
            // file is known to exist.
            if (!fs::is_regular_file(assetsDir / name) || fs::file_size(assetsDir / name) == 0) {
                problems.add(name + ": missing or empty");
            }
        }
    }
}

// Covers the loose copies that runBuild writes beside the pack; checkImages sees only the packed
// ones.
void checkPlainImages(const fs::path& assetsDir, Problems& problems) {
    for (const ImageRecipe& recipe : imageTable()) {
        if (!recipe.plainFile) {
            continue;
        }
        try {
            decodeImage(readFile(assetsDir / recipe.path()));
        } catch (const Failure& failure) {
            problems.add(std::string(recipe.path()) + ": " + failure.what());
        }
    }
}

}  // namespace

int runCheck(const fs::path& assetsDir) {
    if (!fs::is_directory(assetsDir)) {
        // A wrong path is thrown to the caller, not counted, so it can't be mistaken for a folder
        // with one problem.
        throw Failure(assetsDir.string() + ": not a folder");
    }
    Problems problems;
    checkImages(assetsDir, problems);
    checkPlainImages(assetsDir, problems);
    checkStrings(assetsDir, datafiles::kStrings, problems);
    checkStrings(assetsDir, datafiles::kStringsVn, problems);
    checkSounds(assetsDir, problems);
    checkFonts(assetsDir, problems);
    if (problems.count() == 0) {
        std::printf("assetbake: %s is complete: %d images, %d sounds, %zu fonts, 2 string files\n",
                    assetsDir.string().c_str(), kImageCount, kSoundCount, fontTable().size());
    } else {
        std::fprintf(stderr, "assetbake: %d problem(s) in %s\n", problems.count(), assetsDir.string().c_str());
    }
    return problems.count();
}

}  // namespace assetbake
