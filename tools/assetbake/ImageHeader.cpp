/*
 * Recognises, masks and restores the fixed leading bytes of a PNG or JPEG. detectHeader has to run
 * before maskHeader, since the masked bytes no longer show the kind, and the same kind must then
 * be given to restoreHeader. An image that matched the full header comes back byte for byte.
 */
#include "ImageHeader.h"

#include <algorithm>

#include "Rng.h"

namespace assetbake {

namespace {

// None gives 0, so maskHeader then changes nothing.
size_t headerLength(HeaderType type) {
    switch (type) {
        case HeaderType::Png:
            return kPngHeader.size();
        case HeaderType::Jpeg:
            return kJpegHeader.size();
        case HeaderType::None:
            break;
    }
    return 0;
}

template <size_t N>
bool startsWith(const Bytes& image, const std::array<std::uint8_t, N>& header) {
    return image.size() >= N && std::equal(header.begin(), header.end(), image.begin());
}

}  // namespace

HeaderType detectHeader(const Bytes& image) {
    if (startsWith(image, kPngHeader)) {
        return HeaderType::Png;
    }
    if (startsWith(image, kJpegHeader)) {
        return HeaderType::Jpeg;
    }
    return HeaderType::None;
}

void maskHeader(Bytes& image, HeaderType type, std::uint64_t seed) {
    Rng rng(seed * 0x2545F4914F6CDD1Dull + 0x1F);
    const size_t length = std::min(headerLength(type), image.size());
    for (size_t i = 0; i < length; ++i) {
        image[i] = static_cast<std::uint8_t>(rng.next() >> 56);
    }
    // Neither a PNG nor a JPEG may start with these: the image must not decode before restoration.
    if (length > 0 && (image[0] == 0x89 || image[0] == 0xFF)) {
        image[0] = 0x17;
    }
}

// An image shorter than the header is left as it is, because the copy would run past its end.
void restoreHeader(Bytes& image, HeaderType type) {
    if (type == HeaderType::Png && image.size() >= kPngHeader.size()) {
        std::copy(kPngHeader.begin(), kPngHeader.end(), image.begin());
    } else if (type == HeaderType::Jpeg && image.size() >= kJpegHeader.size()) {
        std::copy(kJpegHeader.begin(), kJpegHeader.end(), image.begin());
    }
}

}  // namespace assetbake
