#pragma once
#include <cairo.h>

#include <memory>

#include "Files.h"

namespace assetbake {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Decodes a complete PNG or JPEG file; throws Failure when it is neither or does not decode.
SurfacePtr decodeImage(const Bytes& bytes);

}  // namespace assetbake
