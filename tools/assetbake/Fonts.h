#pragma once
#include <cairo.h>

namespace assetbake {

// The faces the painters write with, loaded straight from the installed DejaVu files through
// FreeType (no font matching, so every machine with the package draws the same glyphs).
cairo_font_face_t* paintFont(bool bold, bool italic);
// Frees the faces and FreeType; call once, at exit.
void releaseFonts();

}  // namespace assetbake
