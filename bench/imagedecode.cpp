// Decoding every picture the game ships (the packed images with their headers restored, and the
// plain picture files) through engine::Image::decode, set against SDL_image's decoder with the same
// conversion to RGBA8 rows as the reference.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "resources/PackedImage.h"
#include "resources/Res.h"
#include "resources/ResDefault.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Every image id's bytes as the game reads them.
const std::vector<Bytes>& gamePictures() {
    // Built on the first call and shared by both benchmarks, which call this before their loops,
    // so reading and unpacking stay out of the timings.
    static const std::vector<Bytes> pictures = [] {
        engine::FileUtils::instance().setSearchPaths({GW_ASSETS_DIR});
        Res* res = Res::getInstance();
        res->initRes(0);
        std::vector<Bytes> all;
        for (int id = 0; id < ResDefault::kImageCount; ++id) {
            const DataResZip* entry = res->getZip(id);
            // A null entry or one of size 0 means the id has no packed data, and its path is read
            // as a plain file.
            Bytes bytes = entry && entry->_size > 0 ? PackedImage::extract(*entry, ResDefault::R_Img[id])
                                                    : engine::FileUtils::instance().getDataFromFile(ResDefault::R_Img[id]);
            // Pictures that yield no bytes are left out, so the "pictures" counter can be below
            // kImageCount.
            if (!bytes.empty()) all.push_back(std::move(bytes));
        }
        return all;
    }();
    return pictures;
}

// Returns the size of the tightly packed RGBA pixels, or 0 if decoding or conversion fails, so a
// failed picture adds nothing to the sum.
std::size_t decodeWithSdlImage(const Bytes& bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, on failure too; the bytes themselves stay with the
    // caller.
    SDL_Surface* decoded = IMG_Load_RW(stream, 1);
    if (!decoded) return 0;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return 0;
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(rgba->h));
    // Rows are copied singly because the surface's pitch may exceed width * 4: a row 101 pixels
    // wide fills 404 bytes here, and any padding after it is skipped.
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(pixels.data() + rowBytes * static_cast<std::size_t>(row),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch, rowBytes);
    }
    SDL_FreeSurface(rgba);
    return pixels.size();
}

void BM_DecodeGamePictures_Engine(benchmark::State& state) {
    const auto& pictures = gamePictures();
    for (auto _ : state) {
        std::size_t pixelBytes = 0;
        for (const Bytes& bytes : pictures) {
            const auto image = engine::Image::decode(bytes.data(), bytes.size());
            pixelBytes += image ? image->getPixels().size() : 0;
        }
        // Using the sum keeps the optimiser from discarding the decoding.
        benchmark::DoNotOptimize(pixelBytes);
    }
    state.counters["pictures"] = static_cast<double>(pictures.size());
}

void BM_DecodeGamePictures_SdlImageReference(benchmark::State& state) {
    const auto& pictures = gamePictures();
    // Done before the loop so that setting up the PNG and JPEG decoders isn't charged to the first
    // iteration.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    for (auto _ : state) {
        std::size_t pixelBytes = 0;
        for (const Bytes& bytes : pictures) pixelBytes += decodeWithSdlImage(bytes);
        benchmark::DoNotOptimize(pixelBytes);
    }
    state.counters["pictures"] = static_cast<double>(pictures.size());
}

}  // namespace

BENCHMARK(BM_DecodeGamePictures_SdlImageReference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeGamePictures_Engine)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
