/*
 * Loads the real baked assets through Res and decodes each image, so a damaged string table, index
 * or data file shows up here. initRes picks the language and fills the tables that getString,
 * getZip and MySprite then read, so each test calls it before looking anything up. Res and the
 * texture cache are shared, and the fixture empties the cache after each test.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "resources/MySprite.h"
#include "resources/Res.h"
#include "resources/ResDefault.h"
#include "tests/support/LogCapture.h"

namespace {

// The string files and the image pack that the asset baker makes for the game.
class BakedAssets : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::instance().setSearchPaths({GW_ASSETS_DIR}); }
    // The cache lets go of its textures first; draining the pool then releases what is still
    // waiting there.
    void TearDown() override {
        engine::TextureCache::getInstance().removeAllTextures();
        engine::AutoreleasePool::instance().drain();
    }
    testsupport::LogCapture log;
};

TEST_F(BakedAssets, BothStringFilesFillAllTwentyEightTexts) {
    Res* res = Res::getInstance();
    res->initRes(0);
    std::vector<std::string> defaults;
    // The texts are copied out before the next initRes loads the second language.
    for (int id = 0; id < ResDefault::kStringCount; ++id) defaults.push_back(res->getString(id));
    res->initRes(Res::kLangVn);
    for (int id = 0; id < ResDefault::kStringCount; ++id) {
        EXPECT_FALSE(defaults[static_cast<std::size_t>(id)].empty()) << id;
        EXPECT_FALSE(res->getString(id).empty()) << id;
    }
    EXPECT_EQ(defaults[9], "Yes");
    EXPECT_EQ(res->getString(9), "Có");  // the Vietnamese table, UTF-8 intact
    EXPECT_EQ(log.count("Res:"), 0u) << "no damaged record";
}

TEST_F(BakedAssets, PackIndexHoldsOneRecordPerImageId) {
    Res::getInstance()->initRes(0);
    ASSERT_EQ(Res::getInstance()->getZipCount(), static_cast<std::size_t>(ResDefault::kImageCount));
    EXPECT_EQ(log.count("Res:"), 0u);
}

TEST_F(BakedAssets, EveryImageIdDecodesThroughTheTextureCache) {
    Res* res = Res::getInstance();
    res->initRes(0);
    int packed = 0;
    for (int id = 0; id < ResDefault::kImageCount; ++id) {
        engine::Texture2D* texture = MySprite::getTexttureCacle(id);
        ASSERT_NE(texture, nullptr) << id << " " << res->getImg(id);
        EXPECT_GT(texture->getPixelsWide(), 0) << id;
        EXPECT_GT(texture->getPixelsHigh(), 0) << id;
        EXPECT_EQ(engine::TextureCache::getInstance().getTextureForKey(res->getImg(id)), texture) << id;
        // A record of size 0 stands for an image loaded from its plain path, so only larger ones
        // count as packed.
        if (res->getZip(id)->_size > 0) ++packed;
    }
    EXPECT_GT(packed, 0);
    EXPECT_EQ(res->getZip(18)->_type, 2) << "common/splash.jpg is packed as a JPEG";
    EXPECT_EQ(res->getZip(24)->_type, 1) << "Gameplay/boss.png is packed as a PNG";
    // One cache entry per id: two ids that shared a path would make the count too small.
    EXPECT_EQ(engine::TextureCache::getInstance().getTextureCount(), static_cast<std::size_t>(ResDefault::kImageCount));
}

}  // namespace
