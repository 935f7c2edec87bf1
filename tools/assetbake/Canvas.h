#pragma once
#include <cairo.h>

#include "Files.h"

namespace assetbake {

// An ARGB32 cairo surface with its drawing context; starts fully transparent.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return _cr; }
    cairo_surface_t* surface() const { return _surface; }
    int width() const { return _width; }
    int height() const { return _height; }

    Bytes encodePng() const;
    // Straight (not premultiplied) RGB rows, alpha dropped: for the JPEG writer.
    Bytes rgbPixels() const;

private:
    int _width;
    int _height;
    cairo_surface_t* _surface;
    cairo_t* _cr;
};

}  // namespace assetbake
