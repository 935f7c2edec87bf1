// The pack index, the packed-image extraction from its data file and the decoding of what comes
// out. Input: a 2-byte big-endian index length, the index, then the data file's bytes.
#include "engine/render/Image.h"
#include "fuzz/FuzzSupport.h"
#include "resources/PackIndexReader.h"
#include "resources/PackedImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::size_t indexSize = std::min<std::size_t>((std::size_t{data[0]} << 8) | data[1], size - 2);
    const auto index = PackIndexReader::read(fuzzsupport::bytes(data + 2, indexSize), "fuzz");
    fuzzsupport::writeScratchFile("pack.dat", data + 2 + indexSize, size - 2 - indexSize);
    for (const auto& entry : index) {
        DataResZip packed = *entry;
        packed._file = "pack.dat";  // the index's own file name points anywhere; read the input's
        const std::vector<std::uint8_t> bytes = PackedImage::extract(packed, "fuzz");
        if (!bytes.empty()) engine::Image::decode(bytes.data(), bytes.size());
    }
    return 0;
}
