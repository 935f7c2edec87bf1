/*
 * Bakes the game's data folder from the recipe tables: images, sounds, fonts and the two string
 * files. runBuild runs the four steps in turn, all writing under the same outDir, and prints its
 * totals only once they have returned.
 */
#include <cstdio>

#include "Commands.h"
#include "FontTable.h"
#include "ImagePacker.h"
#include "ImageTable.h"
#include "Mp3Encoder.h"
#include "SoundTable.h"
#include "StringFile.h"
#include "StringTexts.h"
#include "resources/DataFiles.h"

namespace assetbake {

namespace fs = std::filesystem;

namespace {

void bakeImages(const fs::path& outDir) {
    std::vector<NamedImage> images;
    for (const ImageRecipe& recipe : imageTable()) {
        images.push_back({recipe.path(), renderImage(recipe)});
        // A recipe marked plainFile ships twice: as a file of its own with the rendered bytes, and
        // in the pack with all the others.
        if (recipe.plainFile) {
            writeFile(outDir / recipe.path(), images.back().bytes);
        }
    }
    writePack(outDir, packImages(images));
}

void bakeSounds(const fs::path& outDir) {
    for (const SoundRecipe& recipe : soundTable()) {
        writeFile(outDir / recipe.path(), encodeMp3(recipe.synth(), recipe.kbps));
    }
}

void installFonts(const fs::path& outDir) {
    for (const FontRecipe& font : fontTable()) {
        copyFile(font.source, outDir / font.path);
        // The licence goes beside its font, named by the font's path plus the suffix, which is the
        // name checkFonts looks for.
        copyFile(font.licence, outDir / (std::string(font.path) + licenceSuffix()));
    }
}

void bakeStrings(const fs::path& outDir) {
    writeFile(outDir / datafiles::kStrings, encodeStringFile(defaultTexts(), kDefaultTextKey));
    writeFile(outDir / datafiles::kStringsVn, encodeStringFile(vietnameseTexts(), kVietnameseTextKey));
}

}  // namespace

void runBuild(const fs::path& outDir) {
    bakeImages(outDir);
    bakeSounds(outDir);
    installFonts(outDir);
    bakeStrings(outDir);
    std::printf("assetbake: %zu images, %zu sounds, %zu fonts and 2 string files in %s\n", imageTable().size(),
                soundTable().size(), fontTable().size(), outDir.string().c_str());
}

}  // namespace assetbake
