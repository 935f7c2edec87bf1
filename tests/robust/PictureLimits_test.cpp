// Pictures from outside: a cut or damaged chunk is an error rather than a hang, and a picture over
// the size limit is refused from its header with one log line, before its pixels are allocated.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Image.h"
#include "tests/support/LogCapture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void putBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// One chunk: its declared length (the data's unless given), type, data and CRC.
void putChunk(Bytes& out, const std::string& type, const Bytes& data, std::uint32_t declared = UINT32_MAX) {
    putBigEndian(out, declared == UINT32_MAX ? static_cast<std::uint32_t>(data.size()) : declared);
    Bytes typed(type.begin(), type.end());
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    putBigEndian(out, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

constexpr std::uint8_t kGrey1Bit = 0, kRgba8 = 6;

Bytes header(std::uint32_t width, std::uint32_t height, std::uint8_t colourType) {
    Bytes out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    Bytes ihdr;
    putBigEndian(ihdr, width);
    putBigEndian(ihdr, height);
    ihdr.insert(ihdr.end(), {static_cast<std::uint8_t>(colourType == kGrey1Bit ? 1 : 8), colourType, 0, 0, 0});
    putChunk(out, "IHDR", ihdr);
    return out;
}

// A complete, valid PNG of black 1-bit grey rows: big on screen, small in bytes.
Bytes blackPng(std::uint32_t width, std::uint32_t height) {
    Bytes out = header(width, height, kGrey1Bit);
    const Bytes rows(static_cast<std::size_t>(height) * (1 + (width + 7) / 8), 0);
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    Bytes packed(packedSize);
    compress(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()));
    packed.resize(packedSize);
    putChunk(out, "IDAT", packed);
    putChunk(out, "IEND", {});
    return out;
}

// The picture that hung the old decoder: signature, a valid header, then a bKGD chunk declaring
// 9,734 bytes while the file ends 6 bytes into it.
Bytes cutChunkPng() {
    Bytes out = header(1, 1, kRgba8);
    putBigEndian(out, 9734);
    out.insert(out.end(), {'b', 'K', 'G', 'D', 0, 1, 2, 3, 4, 5});
    return out;
}

Bytes withDamagedPixelCrc(Bytes png) {
    png[png.size() - 12 - 1] ^= 0xFF;  // the last byte of IDAT's CRC, just before IEND
    return png;
}

// Decodes on a thread of its own so that a hang fails the test instead of stalling it.
std::optional<std::optional<engine::Image>> decodeWithin(const Bytes& bytes, std::chrono::seconds deadline) {
    auto shared = std::make_shared<Bytes>(bytes);
    std::packaged_task<std::optional<engine::Image>()> task([shared] { return engine::Image::decode(shared->data(), shared->size()); });
    std::future<std::optional<engine::Image>> result = task.get_future();
    std::thread(std::move(task)).detach();
    if (result.wait_for(deadline) != std::future_status::ready) return std::nullopt;
    return result.get();
}

long peakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct PictureCase {
    const char* name;
    Bytes bytes;
    int width;              // 0 when the picture must be refused
    const char* logLine;    // the refusal's log line
    friend void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }
};

class PictureCases : public testing::TestWithParam<PictureCase> {
protected:
    testsupport::LogCapture log;
};

TEST_P(PictureCases, DecodeEndsInTimeWithThePictureOrOneRefusal) {
    const PictureCase& c = GetParam();
    const long peakBefore = peakResidentKiB();
    const auto decoded = decodeWithin(c.bytes, std::chrono::seconds(20));
    ASSERT_TRUE(decoded) << "the decoder did not return";
    if (c.width == 0) {
        EXPECT_FALSE(*decoded);
        EXPECT_EQ(log.count(c.logLine), 1u);
        EXPECT_EQ(log.lines().size(), 1u);
        // Refused before the pixels (up to 256 MB here) were taken.
        EXPECT_LT(peakResidentKiB() - peakBefore, 32 * 1024);
    } else {
        ASSERT_TRUE(*decoded);
        EXPECT_EQ((*decoded)->getWidth(), c.width);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureCases,
    testing::Values(
        PictureCase{"cut_chunk", cutChunkPng(), 0, "can't decode PNG data"},
        PictureCase{"damaged_crc", withDamagedPixelCrc(blackPng(4, 4)), 0, "can't decode PNG data"},
        PictureCase{"huge", blackPng(8000, 8000), 0, "Image: 8000 x 8000 pixels is over the limit of 4096 x 4096; not decoded"},
        PictureCase{"one_row_too_wide", blackPng(4097, 1), 0, "4097 x 1 pixels is over the limit"},
        PictureCase{"one_column_too_tall", blackPng(1, 4097), 0, "1 x 4097 pixels is over the limit"},
        PictureCase{"widest_allowed", blackPng(4096, 2), 4096, nullptr},
        PictureCase{"intact", blackPng(4, 4), 4, nullptr}),
    [](const testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

}  // namespace
