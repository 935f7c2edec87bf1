/*
 * Builds a pack from a folder of source images. Each image the table lists is read and its header
 * checked, and packing starts only once the whole list has passed, so a missing or mistyped source
 * throws Failure before anything is written to the output folder.
 */
#include <cstdio>

#include "Commands.h"
#include "Failure.h"
#include "ImageHeader.h"
#include "ImagePacker.h"
#include "ImageTable.h"

namespace assetbake {

namespace fs = std::filesystem;

void runPack(const fs::path& sourceDir, const fs::path& outDir) {
    if (!fs::is_directory(sourceDir)) {
        throw Failure(sourceDir.string() + ": not a folder");
    }
    std::vector<NamedImage> images;
    for (const ImageRecipe& recipe : imageTable()) {
        const fs::path file = sourceDir / recipe.path();
        if (!fs::exists(file)) {
            throw Failure(file.string() + ": missing (image id " + std::to_string(recipe.id) + ")");
        }
        Bytes bytes = readFile(file);
        // The path decides the expected type and the bytes must agree: PNG data under a JPEG path
        // stops the bake. Reading a pack restores the header from the recorded type, so a
        // different header would not come back as it was.
        const HeaderType wanted = isJpegPath(recipe.path()) ? HeaderType::Jpeg : HeaderType::Png;
        if (detectHeader(bytes) != wanted) {
            throw Failure(file.string() + (wanted == HeaderType::Png
                                               ? ": is not a PNG file"
                                               : ": is not a JPEG that starts with the header the loader restores "
                                                 "(SOI, JFIF 1.2 APP0 without density units or thumbnail, then DQT)"));
        }
        images.push_back({recipe.path(), std::move(bytes)});
    }
    const PackOutput pack = packImages(images);
    writePack(outDir, pack);
    std::printf("assetbake: packed %zu images into %zu data files in %s\n", images.size(), pack.dataFiles.size(),
                outDir.string().c_str());
}

}  // namespace assetbake
