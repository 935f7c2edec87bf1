/*
 * Loads up to four font faces on demand and keeps them in one static state until releaseFonts.
 * paintFont starts FreeType at the first request, then opens a FreeType face and wraps it in a
 * cairo face, once per style. The state owns what paintFont returns, so callers must not destroy
 * it.
 */
#include "Fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <string>

#include "Failure.h"

namespace assetbake {

namespace {

// The order must match the index paintFont computes: regular, bold, oblique, bold oblique.
constexpr const char* kFontFiles[4] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf",
};

struct FontState {
    FT_Library library = nullptr;
    std::array<FT_Face, 4> faces{};
    std::array<cairo_font_face_t*, 4> cairoFaces{};
};

FontState& state() {
    static FontState fonts;
    return fonts;
}

}  // namespace

cairo_font_face_t* paintFont(bool bold, bool italic) {
    FontState& fonts = state();
    // Bold adds 1 and italic adds 2, so bold italic gives 3, the last file.
    const size_t index = (bold ? 1 : 0) + (italic ? 2 : 0);
    if (fonts.cairoFaces[index] != nullptr) {
        return fonts.cairoFaces[index];
    }
    if (fonts.library == nullptr && FT_Init_FreeType(&fonts.library) != 0) {
        throw Failure("FreeType could not be initialised");
    }
    if (FT_New_Face(fonts.library, kFontFiles[index], 0, &fonts.faces[index]) != 0) {
        throw Failure(std::string(kFontFiles[index]) + ": cannot load the font (package fonts-dejavu-core)");
    }
    fonts.cairoFaces[index] = cairo_ft_font_face_create_for_ft_face(fonts.faces[index], 0);
    return fonts.cairoFaces[index];
}

void releaseFonts() {
    FontState& fonts = state();
    for (size_t i = 0; i < fonts.faces.size(); ++i) {
        if (fonts.cairoFaces[i] != nullptr) {
            cairo_font_face_destroy(fonts.cairoFaces[i]);
            fonts.cairoFaces[i] = nullptr;
        }
    }
    // cairo may still cache scaled fonts of these faces; drop them before the faces go.
    cairo_debug_reset_static_data();
    for (FT_Face& face : fonts.faces) {
        if (face != nullptr) {
            FT_Done_Face(face);
            face = nullptr;
        }
    }
    // FT_Done_FreeType also discards faces still open in the library, so it must follow the
    // FT_Done_Face calls.
    if (fonts.library != nullptr) {
        FT_Done_FreeType(fonts.library);
        fonts.library = nullptr;
    }
}

}  // namespace assetbake
