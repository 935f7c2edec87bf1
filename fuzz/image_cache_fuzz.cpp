// The picture cache's file name for an address (which may come from a server's answer): always
// inside the cache folder, no longer than a path may be, with no part longer than a file system
// takes and none that climbs out.
#include "fuzz/FuzzSupport.h"
#include "loading/ImageCache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string folder = fuzzsupport::scratchDirectory() + "imagecacle/";
    const std::string path = ImageCache::pathFor(fuzzsupport::text(data, size));
    constexpr std::size_t kPathMax = 4096;
    if (path.compare(0, folder.size(), folder) != 0 || !path.ends_with(".png") || path.size() >= kPathMax) __builtin_trap();
    std::size_t start = folder.size();
    for (;;) {
        const std::size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.size() > 255 || part == "." || part == "..") __builtin_trap();
        if (slash == std::string::npos) return 0;
        start = slash + 1;
    }
}
