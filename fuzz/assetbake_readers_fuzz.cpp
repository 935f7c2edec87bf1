// The asset baker's readers of existing files (a maker's own art and packs). The first byte picks
// the reader, the rest is the file; every reader answers or throws Failure.
#include <array>
#include <functional>

#include "Failure.h"
#include "ImageDecode.h"
#include "Jpeg.h"
#include "Mp3Frames.h"
#include "PackIndex.h"
#include "StringFile.h"

namespace {

using assetbake::Bytes;

const std::array<std::function<void(const Bytes&)>, 5> kReaders = {
    [](const Bytes& file) { assetbake::decodePackIndex(file, "fuzz"); },
    [](const Bytes& file) { assetbake::decodeStringFile(file, "fuzz"); },
    [](const Bytes& file) { assetbake::scanMp3(file, "fuzz"); },
    [](const Bytes& file) { assetbake::decodeImage(file); },
    [](const Bytes& file) { assetbake::decodeJpeg(file); },
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    try {
        kReaders[data[0] % kReaders.size()](Bytes(data + 1, data + size));
    } catch (const assetbake::Failure&) {
    }
    return 0;
}
