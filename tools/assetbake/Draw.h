#pragma once
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>

#include "Canvas.h"

namespace assetbake {

// Straight colour, components 0..1.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

Rgba rgb(std::uint32_t hex, double alpha = 1.0);
Rgba mix(Rgba from, Rgba to, double t);
Rgba withAlpha(Rgba colour, double alpha);
Rgba lighter(Rgba colour, double t);
Rgba darker(Rgba colour, double t);

void setSource(cairo_t* cr, Rgba colour);
void addStop(cairo_pattern_t* pattern, double offset, Rgba colour);

// Paths (the current path is replaced).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void circlePath(cairo_t* cr, double cx, double cy, double radius);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void starPath(cairo_t* cr, double cx, double cy, int points, double outer, double inner, double rotation);
// Text outline centred on (cx, cy) by its ink box, in DejaVu Sans.
void textPath(cairo_t* cr, const std::string& text, double size, double cx, double cy, bool bold = true,
              bool italic = false);

// Fills of the current path; `keep` keeps the path for a following stroke.
void fillColour(cairo_t* cr, Rgba colour, bool keep = false);
void fillVertical(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom, bool keep = false);
void fillRadial(cairo_t* cr, double cx, double cy, double radius, Rgba inner, Rgba outer, bool keep = false);
void strokeColour(cairo_t* cr, Rgba colour, double width, bool keep = false);

// A soft round light: colour at the centre fading to nothing at the radius (drawn with OVER).
void glow(cairo_t* cr, double cx, double cy, double radius, Rgba colour);
void ellipseGlow(cairo_t* cr, double cx, double cy, double rx, double ry, Rgba colour);

// Approximately Gaussian blur of a whole ARGB32 surface (three box passes).
void blurSurface(cairo_surface_t* surface, int radius);
// Draws `shape` into a scratch layer, blurs it into a halo of `colour` on the canvas, then draws
// `shape` crisp on top. The shape draws in canvas coordinates.
void withGlow(Canvas& canvas, Rgba colour, int radius, const std::function<void(cairo_t*)>& shape,
              double strength = 1.0);
// Only the blurred halo of `shape`, no crisp copy.
void haloOnly(Canvas& canvas, Rgba colour, int radius, const std::function<void(cairo_t*)>& shape,
              double strength = 1.0);

}  // namespace assetbake
