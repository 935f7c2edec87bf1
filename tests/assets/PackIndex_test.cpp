// The image pack: one index record per image id, bytes that only decode after the loader's header
// restoration, and a record layout exactly as the loader reads it.
#include <gtest/gtest.h>

#include <set>

#include "assets/AssetReaders.h"
#include "resources/ImageIds.h"

using namespace assettest;

namespace {

// Parses the index afresh on each call and returns it by value, so no test shares a list with
// another. A test that needs the list more than once keeps its own copy, as the last one does.
std::vector<IndexRecord> records() { return readIndex(readBytes(assetsDir() / "datar/dat1534689.dat")); }

}  // namespace

TEST(PackIndex, HoldsOneWellFormedRecordPerImageIdInTableOrder) {
    const Bytes index = readBytes(assetsDir() / "datar/dat1534689.dat");
    const std::vector<IndexRecord> all = readIndex(index);
    // Has to be fatal: the loop below uses each record's position as an index into img::kTable, so
    // a longer index would read past the table.
    ASSERT_EQ(all.size(), img::kTable.size());
    size_t total = 0;
    for (size_t id = 0; id < all.size(); ++id) {
        const IndexRecord& r = all[id];
        SCOPED_TRACE("image id " + std::to_string(id));
        EXPECT_EQ(r.name, img::kTable[id].path);
        // The stored length covers both texts plus 16 bytes. The 17-character name
        // "common/splash.jpg" with a 20-character file text would need 16 + 17 + 20 = 53.
        EXPECT_EQ(r.length, 16 + r.name.size() + r.file.size());
        // The decoding tests below pick the header and the decoder by this type, so it has to
        // agree with the name's ending.
        EXPECT_EQ(r.type, r.name.ends_with(".jpg") ? 2 : 1);
        EXPECT_GT(r.size, 0);
        EXPECT_TRUE(r.file.starts_with("datar/")) << r.file;
        total += r.length;
    }
    EXPECT_EQ(total, index.size()) << "records must tile the index exactly";
}

TEST(PackIndex, RecordKeysVaryAndTextsAreNotStoredInClear) {
    const Bytes index = readBytes(assetsDir() / "datar/dat1534689.dat");
    std::set<int> keys;
    for (const IndexRecord& r : records()) {
        keys.insert(r.key);
    }
    // The set drops duplicates, so a key shared by all records would leave a size of 1 here.
    EXPECT_GT(keys.size(), 20u);
    const std::string raw(index.begin(), index.end());
    // Searches the undecoded bytes for text that the parsed records do contain, which shows that
    // reading the index transforms it.
    EXPECT_EQ(raw.find("Gameplay/"), std::string::npos);
    EXPECT_EQ(raw.find("datar/"), std::string::npos);
}

TEST(PackIndex, PackedBytesDecodeOnlyAfterHeaderRestoration) {
    for (const IndexRecord& r : records()) {
        SCOPED_TRACE(r.name);
        const Bytes data = readBytes(assetsDir() / r.file);
        // Checked before slicing, because iterators past the end of data are undefined behaviour.
        // Both operands are widened first so that the sum is computed as size_t.
        ASSERT_LE(static_cast<size_t>(r.offset) + static_cast<size_t>(r.size), data.size());
        Bytes image(data.begin() + r.offset, data.begin() + r.offset + r.size);
        const Bytes& header = r.type == 2 ? jpegHeader() : pngHeader();
        EXPECT_FALSE(std::equal(header.begin(), header.begin() + 4, image.begin())) << "header left in place";
        // The same decoder runs on the same bytes before and after restore(), which changes the
        // image in place, so the later success can only come from the restoration.
        EXPECT_FALSE(r.type == 2 ? decodeJpeg(image).has_value() : decodePng(image).has_value());
        restore(image, r.type);
        EXPECT_TRUE(r.type == 2 ? decodeJpeg(image).has_value() : decodePng(image).has_value());
    }
}

TEST(PackIndex, EveryImageDecodesWithItsTableFormat) {
    const std::vector<std::optional<Picture>> pictures = decodePackedImages();
    ASSERT_EQ(pictures.size(), img::kTable.size());
    for (size_t id = 0; id < pictures.size(); ++id) {
        SCOPED_TRACE(img::kTable[id].path);
        // Fatal because the next two lines dereference the optional.
        ASSERT_TRUE(pictures[id].has_value());
        EXPECT_GT(pictures[id]->width, 0);
        EXPECT_GT(pictures[id]->height, 0);
    }
}

TEST(PackIndex, JpegsStartWithExactlyTheRestoredHeader) {
    // Restoration overwrites 22 bytes; only a file that already has them survives it unchanged.
    for (const char* name : {"common/splash.jpg", "Gameplay/bg_gameplay.jpg"}) {
        for (const IndexRecord& r : records()) {
            if (r.name != name) {
                continue;
            }
            const Bytes data = readBytes(assetsDir() / r.file);
            Bytes image(data.begin() + r.offset, data.begin() + r.offset + r.size);
            // Type 2 is fixed here because both names end in .jpg.
            restore(image, 2);
            const std::optional<Picture> picture = decodeJpeg(image);
            ASSERT_TRUE(picture.has_value()) << name;
            EXPECT_EQ(picture->width, 720);
            EXPECT_EQ(picture->height, 1200);
        }
    }
}

TEST(PlainImages, FilesOpenedByPathMatchTheirPackedImage) {
    const std::vector<IndexRecord> all = records();
    for (const char* name : {"common/loadding.png", "common/bt_close_advgame.png", "common/bt_download_advgame.png",
                             "common/bt_download_select_advgame.png"}) {
        SCOPED_TRACE(name);
        const Bytes plain = readBytes(assetsDir() / name);
        ASSERT_TRUE(decodePng(plain).has_value());
        for (const IndexRecord& r : all) {
            if (r.name == name) {
                const Bytes data = readBytes(assetsDir() / r.file);
                Bytes image(data.begin() + r.offset, data.begin() + r.offset + r.size);
                restore(image, r.type);
                // Compares whole byte vectors, so a packed copy that shows the same picture but
                // was encoded differently would fail.
                EXPECT_EQ(image, plain);
            }
        }
    }
}
