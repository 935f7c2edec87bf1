/*
 * Builds one PNG that shows many pictures side by side in a grid of labelled cells. The pictures
 * are read from a pack directory when one is given, and otherwise rendered from the recipe table.
 * Both routes pass through decodeImage, so the drawing code handles one kind of surface. runSheet
 * loads the whole list before it makes the canvas, since the height depends on the count, then
 * draws cell by cell and writes the file last.
 */
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Commands.h"
#include "Draw.h"
#include "Failure.h"
#include "ImageDecode.h"
#include "ImageTable.h"
#include "PackReader.h"

namespace assetbake {

namespace fs = std::filesystem;

namespace {

constexpr int kColumns = 8;
constexpr int kCellWidth = 210;
constexpr int kCellHeight = 240;
constexpr int kPictureBox = 180;

struct SheetImage {
    int id;
    std::string name;
    SurfacePtr surface;
};

std::vector<SheetImage> paintedImages() {
    std::vector<SheetImage> images;
    for (const ImageRecipe& recipe : imageTable()) {
        images.push_back({recipe.id, recipe.path(), decodeImage(renderImage(recipe))});
    }
    return images;
}

std::vector<SheetImage> packedImages(const fs::path& assetsDir) {
    std::vector<SheetImage> images;
    for (const PackEntry& entry : readPack(assetsDir)) {
        // One unreadable entry stops the sheet here, before anything has been drawn or written.
        if (!entry.problem.empty()) {
            throw Failure(entry.problem);
        }
        images.push_back({entry.id, entry.record.name, decodeImage(entry.image)});
    }
    return images;
}

void drawCell(cairo_t* cr, const SheetImage& image, double x, double y) {
    roundedRect(cr, x + 4, y + 4, kCellWidth - 8, kCellHeight - 8, 8);
    fillColour(cr, rgb(0x141a2e), true);
    strokeColour(cr, rgb(0x2c3656), 1.0);
    const int w = cairo_image_surface_get_width(image.surface.get());
    const int h = cairo_image_surface_get_height(image.surface.get());
    // Fits the picture into the 180 box with its proportions kept and enlarges it at most twofold.
    // A 360 x 90 picture gets min(2, 0.5, 2) = 0.5 and becomes 180 x 45, while a 32 x 32 one stops
    // at 64 x 64. The casts keep the divisions from truncating.
    const double scale = std::min({2.0, static_cast<double>(kPictureBox) / w, static_cast<double>(kPictureBox) / h});
    const double left = x + (kCellWidth - w * scale) / 2;
    const double top = y + 12 + (kPictureBox - h * scale) / 2;
    // The save and restore pair confines the shift and scale to the picture; without it the labels
    // and later cells would be moved and scaled too.
    cairo_save(cr);
    cairo_translate(cr, left, top);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, image.surface.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    // Drops the name up to its first slash. With no slash, find gives npos, and npos + 1 wraps to
    // 0, which keeps the whole name.
    const std::string label = std::to_string(image.id) + "  " + image.name.substr(image.name.find('/') + 1);
    const std::string size = std::to_string(w) + " x " + std::to_string(h);
    // Long names shrink to fit their cell.
    const double labelSize = std::min(12.0, 12.0 * (kCellWidth - 14) / (7.2 * static_cast<double>(label.size())));
    textPath(cr, label, labelSize, x + kCellWidth / 2.0, y + kCellHeight - 36, true);
    fillColour(cr, rgb(0xe8ecff));
    textPath(cr, size, 11, x + kCellWidth / 2.0, y + kCellHeight - 19, false);
    fillColour(cr, rgb(0x8894c0));
}

}  // namespace

void runSheet(const fs::path& outFile, const std::optional<fs::path>& assetsDir) {
    const std::vector<SheetImage> images = assetsDir ? packedImages(*assetsDir) : paintedImages();
    // Rounds up so a part-filled last row gets its space: 17 images give 24 / 8 = 3 rows, 16 give
    // 2.
    const int rows = (static_cast<int>(images.size()) + kColumns - 1) / kColumns;
    Canvas sheet(kColumns * kCellWidth, rows * kCellHeight);
    cairo_t* cr = sheet.cr();
    setSource(cr, rgb(0x070a14));
    cairo_paint(cr);
    for (size_t i = 0; i < images.size(); ++i) {
        // Both index operations are done in integers before the cast, so image 10 lands at column
        // 2, row 1, which is x 420, y 240.
        drawCell(cr, images[i], static_cast<double>(i % kColumns) * kCellWidth,
                 static_cast<double>(i / kColumns) * kCellHeight);
    }
    writeFile(outFile, sheet.encodePng());
    std::printf("assetbake: contact sheet of %zu images written to %s\n", images.size(), outFile.string().c_str());
}

}  // namespace assetbake
