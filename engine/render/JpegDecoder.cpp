/*
 * Turns JPEG bytes into an RGBA Image through a TurboJPEG handle that lives for one call: the
 * header is read first, the size it gives is checked, and only then are pixels allocated and
 * decoded.
 */
#include "engine/render/JpegDecoder.h"

#include <turbojpeg.h>

#include <climits>
#include <memory>

#include "engine/base/Log.h"

namespace engine {
namespace {

struct HandleDeleter {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using HandlePtr = std::unique_ptr<void, HandleDeleter>;

// TurboJPEG keeps its last error text in the handle, so this has to run while the handle is still
// alive.
std::optional<Image> failed(tjhandle handle) {
    log("Image: can't decode JPEG data: %s", tjGetErrorStr2(handle));
    return std::nullopt;
}

}  // namespace

bool JpegDecoder::hasSignature(const std::uint8_t* data, std::size_t size) {
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

std::optional<Image> JpegDecoder::decode(const std::uint8_t* data, std::size_t size) {
    HandlePtr handle(tjInitDecompress());
    // The library takes the length as an unsigned long, 32 bits wide on some platforms, so a
    // longer buffer is refused here rather than cut short by the cast below.
    if (!handle || size > ULONG_MAX) {
        log("Image: can't decode JPEG data: no decoder");
        return std::nullopt;
    }
    const auto length = static_cast<unsigned long>(size);
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (tjDecompressHeader3(handle.get(), data, length, &width, &height, &subsampling, &colourspace) != 0) {
        return failed(handle.get());
    }
    if (width <= 0 || height <= 0 || !Image::withinSizeLimit(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height))) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (tjDecompress2(handle.get(), data, length, pixels.data(), width, width * 4, height, TJPF_RGBA,
                      TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) != 0) {
        return failed(handle.get());
    }
    return Image(width, height, std::move(pixels));
}

}  // namespace engine
