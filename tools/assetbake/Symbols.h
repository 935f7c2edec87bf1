#pragma once
#include <cairo.h>

#include "Draw.h"

namespace assetbake {

// Symbol paths shared by buttons, items and icons, centred on (cx, cy) and `size` across.
void heartPath(cairo_t* cr, double cx, double cy, double size);
void crossPath(cairo_t* cr, double cx, double cy, double size, double thickness);
void plusPath(cairo_t* cr, double cx, double cy, double size, double thickness);
void playPath(cairo_t* cr, double cx, double cy, double size);
void pausePath(cairo_t* cr, double cx, double cy, double size);
void speakerPath(cairo_t* cr, double cx, double cy, double size);
void shieldPath(cairo_t* cr, double cx, double cy, double size);
void chevronPath(cairo_t* cr, double cx, double cy, double size, double thickness);
void backArrowPath(cairo_t* cr, double cx, double cy, double size);
// Stroked symbols (drawn with the current source).
void strokeSoundWaves(cairo_t* cr, double cx, double cy, double size, double width);
void strokeRefresh(cairo_t* cr, double cx, double cy, double size, double width);

// A glossy round button filling the canvas: shadow, rim, gradient body and a highlight.
void roundButtonBase(Canvas& canvas, Rgba light, Rgba dark);
// A white symbol with a soft dark shadow, drawn by `path`.
void drawSymbol(Canvas& canvas, const std::function<void(cairo_t*)>& path, Rgba colour = {1, 1, 1, 1});

}  // namespace assetbake
