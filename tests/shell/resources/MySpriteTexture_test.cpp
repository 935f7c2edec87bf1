/*
 * Checks how MySprite::getTexttureCacle turns an image id into a texture, either from a byte range
 * of a packed data file or from a plain image path, and how PackedImage::restoreHeader puts back
 * spoilt first bytes. The fixture tests write their files into a temporary folder on the search
 * path, have Res::initRes read the pack index, and only then ask for textures. Res, FileUtils and
 * TextureCache are shared between tests, so what a test leaves in them can reach the next one. The
 * header test works on byte vectors alone.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ResFixtures.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "resources/DataFiles.h"
#include "resources/MySprite.h"
#include "resources/PackedImage.h"
#include "resources/Res.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using namespace resfixtures;

// A small hand-made pack: image ids 0 and 1 of the table, in a data file with bytes around them.
class PackedTextures : public ::testing::Test {
protected:
    static constexpr const char* kPackFile = "datar/pack1.dat";
    // Not zero, so that a reader which ignored the record's offset would get 0x11 bytes instead of
    // the image.
    static constexpr std::int32_t kJunkBefore = 7;

    void SetUp() override { engine::FileUtils::instance().setSearchPaths({dir.withSlash()}); }
    // The cache outlives a test and finds textures by path, so one left behind could answer a
    // lookup in the next test without any file being read.
    void TearDown() override {
        engine::TextureCache::getInstance().removeAllTextures();
        engine::AutoreleasePool::instance().drain();
    }

    // Goes through a scratch file because saveToPNG writes to a path. Each pixel is four bytes, so
    // a 3 x 2 image has 24 bytes before encoding.
    static Bytes pngOf(int width, int height, engine::Image::Pixel colour, const std::filesystem::path& scratch) {
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {colour.r, colour.g, colour.b, colour.a});
        EXPECT_TRUE(engine::Image(width, height, pixels).saveToPNG(scratch.string()));
        std::ifstream in(scratch, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    void write(const std::string& relative, const Bytes& data) {
        const auto path = dir.path() / relative;
        // An ofstream does not create folders, so datar/ or common/ has to exist before the file
        // is opened.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()),
                                                    static_cast<std::streamsize>(data.size()));
    }

    // Packs `image` with its first 16 bytes spoilt as record 1; record 0 is a plain asset.
    void packSecondImage(const Bytes& image, std::int32_t claimedSize) {
        // The image needs at least 16 bytes, as the fill does not check. A PNG is longer than
        // that, and without its first 16 bytes it cannot be decoded.
        Bytes stored = image;
        std::fill(stored.begin(), stored.begin() + 16, 0xA5);
        // Reserved up front: g++ 12 at -O2 misreads an insert that grows a just-built vector.
        Bytes pack;
        pack.reserve(kJunkBefore + stored.size() + 5);
        pack.assign(kJunkBefore, 0x11);
        pack.insert(pack.end(), stored.begin(), stored.end());
        // With an image of n bytes the file has 7 + n + 5, so a claimed size of n + 5 would still
        // fit and n + 6 is the first to run past the end.
        pack.insert(pack.end(), 5, 0x22);
        write(kPackFile, pack);
        // A record's position is its image id, so "round" answers for id 1 whatever its key says.
        write(datafiles::kPackIndex,
              concat({indexRecord({.key = 3, .type = 1, .name = "arrow", .file = kPackFile, .offset = 0, .size = 0}),
                      indexRecord({.key = 200, .type = 1, .name = "round", .file = kPackFile, .offset = kJunkBefore,
                                   .size = claimedSize})}));
        // Must follow both writes, because the index is read here. Calling it again replaces the
        // records of the earlier call.
        Res::getInstance()->initRes(0);
    }

    testsupport::TempDir dir;
};

// The sides differ, so a swapped width and height would show. All pixels have one colour, so the
// first four bytes are the same whatever the row order.
TEST_F(PackedTextures, PackedPngDecodesWithItsHeaderRestoredAndIsCached) {
    const Bytes png = pngOf(3, 2, {10, 20, 30, 255}, dir.path() / "scratch.png");
    packSecondImage(png, static_cast<std::int32_t>(png.size()));

    engine::Texture2D* texture = MySprite::getTexttureCacle(1);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 3);
    EXPECT_EQ(texture->getPixelsHigh(), 2);
    EXPECT_EQ(std::vector<std::uint8_t>(texture->getPixels().begin(), texture->getPixels().begin() + 4),
              (std::vector<std::uint8_t>{10, 20, 30, 255}));
    // The cache key is the image's path from the Res table, not the name of the data file. The
    // second request must return the same object.
    EXPECT_EQ(engine::TextureCache::getInstance().getTextureForKey("common/bg_black_round.png"), texture);
    EXPECT_EQ(MySprite::getTexttureCacle(1), texture);
}

// Id 0 has a record of size 0 and id 2 lies past the two records. The images are 5 x 1 and 2 x 7,
// so one side is enough to tell which file was loaded.
TEST_F(PackedTextures, SizeZeroAndMissingRecordsLoadThePlainPath) {
    const Bytes png = pngOf(4, 4, {1, 2, 3, 255}, dir.path() / "scratch.png");
    packSecondImage(png, static_cast<std::int32_t>(png.size()));
    write("common/arrow.png", pngOf(5, 1, {9, 9, 9, 255}, dir.path() / "a.png"));   // id 0, size 0
    write("common/bg_edt.png", pngOf(2, 7, {9, 9, 9, 255}, dir.path() / "b.png"));  // id 2, no record

    engine::Texture2D* plain = MySprite::getTexttureCacle(0);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getPixelsWide(), 5);
    engine::Texture2D* unrecorded = MySprite::getTexttureCacle(2);
    ASSERT_NE(unrecorded, nullptr);
    EXPECT_EQ(unrecorded->getPixelsHigh(), 7);
}

TEST_F(PackedTextures, BadIdsAndBadRangesGiveNull) {
    const Bytes png = pngOf(2, 2, {0, 0, 0, 255}, dir.path() / "scratch.png");
    struct Case {
        const char* name;
        std::int32_t size;
        int id;
        const char* logged;
    };
    // The last image id is 73, so 74 is the first one outside. Size 10 is below the 16-byte PNG
    // header. Size 40 lies inside the file and gets its header back, but it stops 7 bytes after
    // the PNG's first chunk, which ends at byte 33, so decoding fails.
    const Case cases[] = {
        {"negative id", static_cast<std::int32_t>(png.size()), -1, nullptr},
        {"id past the table", static_cast<std::int32_t>(png.size()), 74, "no image with id 74"},
        {"range past the end of the data file", static_cast<std::int32_t>(png.size()) + 6, 1, "are not inside"},
        {"negative size", -4, 1, "are not inside"},
        {"shorter than the header", 10, 1, "shorter than the header of type 1"},
        {"bytes that do not decode", 40, 1, nullptr},
    };
    for (const Case& c : cases) {
        packSecondImage(png, c.size);
        // Made after packing and anew for each case, so the expected text has to come from this
        // lookup.
        testsupport::LogCapture log;
        EXPECT_EQ(MySprite::getTexttureCacle(c.id), nullptr) << c.name;
        if (c.logged != nullptr) {
            EXPECT_TRUE(log.contains(c.logged)) << c.name;
        }
        // A failed load must leave nothing under the path of id 1, or a later case could be given
        // a cached texture.
        EXPECT_EQ(engine::TextureCache::getInstance().getTextureForKey("common/bg_black_round.png"), nullptr);
    }
}

TEST_F(PackedTextures, MissingDataFileGivesNull) {
    // The size of 50 sends the lookup to the data file. A file that is missing counts as 0 bytes,
    // which the log line shows.
    write(datafiles::kPackIndex, indexRecord({.type = 1, .name = "arrow", .file = "datar/none.dat", .size = 50}));
    Res::getInstance()->initRes(0);
    testsupport::LogCapture log;
    EXPECT_EQ(MySprite::getTexttureCacle(0), nullptr);
    EXPECT_TRUE(log.contains("\"datar/none.dat\" (0 bytes)"));
}

TEST(PackedImageHeader, RestoresTheHeaderOfEachType) {
    struct Case {
        int type;
        std::size_t size;
        bool restored;
        Bytes expectedStart;
    };
    // Types 1 and 2 are tried at exactly their header's length and one byte below it; the short
    // ones fail and keep their bytes. Types 0 and 3 have no header to restore, so they succeed
    // unchanged, even with 4 bytes.
    const Case cases[] = {
        {1, 16, true, PackedImage::pngHeader()},
        {1, 30, true, PackedImage::pngHeader()},
        {1, 15, false, Bytes(15, 0x7E)},
        {2, 22, true, PackedImage::jpegHeader()},
        {2, 21, false, Bytes(21, 0x7E)},
        {0, 4, true, Bytes(4, 0x7E)},
        {3, 30, true, Bytes(30, 0x7E)},
    };
    for (const Case& c : cases) {
        Bytes bytes(c.size, 0x7E);
        EXPECT_EQ(PackedImage::restoreHeader(bytes, c.type), c.restored) << c.type << "/" << c.size;
        ASSERT_EQ(bytes.size(), c.size);
        EXPECT_TRUE(std::equal(c.expectedStart.begin(), c.expectedStart.end(), bytes.begin())) << c.type;
        // Bytes behind the header must keep the filler: for type 1 with 30 bytes these are 16 to
        // 29.
        EXPECT_TRUE(std::all_of(bytes.begin() + static_cast<long>(std::min(c.expectedStart.size(), c.size)), bytes.end(),
                                [](std::uint8_t b) { return b == 0x7E; }));
    }
    // The limits in the cases above rest on these two lengths.
    EXPECT_EQ(PackedImage::pngHeader().size(), 16u);
    EXPECT_EQ(PackedImage::jpegHeader().size(), 22u);
}

}  // namespace
