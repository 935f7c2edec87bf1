// The picture decoder (PNG and JPEG) with its limits.
#include "engine/render/Image.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto image = engine::Image::decode(data, size);
    if (image && image->getPixels().size() != static_cast<std::size_t>(image->getWidth()) * image->getHeight() * 4) __builtin_trap();
    return 0;
}
