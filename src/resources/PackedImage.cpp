/*
 * Cuts one image out of a packed data file and puts back the leading bytes its index entry says it
 * lacks. extract reads the whole file, checks the entry's range against it, copies that range and
 * has restoreHeader patch the copy. Both failures are logged and give an empty vector, which a
 * successful call never returns.
 */
#include "resources/PackedImage.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

// Never destroyed: the texture cache's worker may still be extracting an image while the process
// runs its exit handlers, until the cache joins it.
const std::vector<std::uint8_t>& PackedImage::pngHeader() {
    // Initialising a function's static is thread-safe in C++, so the main thread and the worker
    // may both make the first call.
    static const auto* header = new std::vector<std::uint8_t>{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A,
                                                              0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52};
    return *header;
}

const std::vector<std::uint8_t>& PackedImage::jpegHeader() {
    static const auto* header = new std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46,
                                                              0x49, 0x46, 0x00, 0x01, 0x02, 0x00, 0x00, 0x01,
                                                              0x00, 0x01, 0x00, 0x00, 0xFF, 0xDB};
    return *header;
}

std::vector<std::uint8_t> PackedImage::extract(const DataResZip& entry, const std::string& label) {
    const std::vector<std::uint8_t> data = engine::FileUtils::instance().getDataFromFile(entry._file);
    // Widened to 64 bits so that the sum cannot overflow: an offset and a size of 2000000000 each
    // give 4000000000, which the range check then compares correctly.
    const std::int64_t begin = entry._offset;
    const std::int64_t end = begin + entry._size;
    // A size of 0 is refused too; MySprite loads such entries as plain assets and does not bring
    // them here.
    if (begin < 0 || entry._size <= 0 || end > static_cast<std::int64_t>(data.size())) {
        engine::log("MySprite: %s: bytes %lld..%lld are not inside \"%s\" (%zu bytes)", label.c_str(),
                    static_cast<long long>(begin), static_cast<long long>(end), entry._file.c_str(), data.size());
        return {};
    }
    std::vector<std::uint8_t> bytes(data.begin() + begin, data.begin() + end);
    if (!restoreHeader(bytes, entry._type)) {
        engine::log("MySprite: %s: %d bytes are shorter than the header of type %d", label.c_str(), entry._size,
                    entry._type);
        return {};
    }
    return bytes;
}

// The header overwrites the first bytes and is not inserted, so the packed data must already have
// room for it and the size stays the same. With the 16-byte PNG header, 16 bytes pass and 15 fail.
// A type without a header succeeds and leaves the bytes untouched.
bool PackedImage::restoreHeader(std::vector<std::uint8_t>& bytes, int type) {
    const std::vector<std::uint8_t>* header = type == DataResZip::kTypePng    ? &pngHeader()
                                              : type == DataResZip::kTypeJpeg ? &jpegHeader()
                                                                              : nullptr;
    if (header == nullptr) return true;
    if (bytes.size() < header->size()) return false;
    std::copy(header->begin(), header->end(), bytes.begin());
    return true;
}
