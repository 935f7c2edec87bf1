/*
 * Checks the texture, rectangle, size and scale that sprites, frames and nine-patches get when
 * they are built from an image id. The fixture lets Res choose its path table, then caches two
 * blank textures of different sizes under the paths of their ids. The tests pass ids to the
 * factories and compare the results with the cached textures, or with no texture where an id leads
 * to none.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "resources/MySprite.h"
#include "resources/Res.h"
#include "tests/support/GameHarness.h"

namespace {

constexpr int kArrow = 0;      // "common/arrow.png"
constexpr int kPopup = 3;      // "common/bg_popup.png"
constexpr int kNoImage = 5;    // no file, no record in this test's (empty) pack

// Textures are put into the cache under their image paths, where getTexttureCacle looks first.
class MySpriteFactories : public testsupport::DirectorTest {
protected:
    void SetUp() override {
        // Away from the baked assets: only the textures added here exist.
        engine::FileUtils::instance().setSearchPaths({writableDir().withSlash()});
        Res::getInstance()->initRes(0);
        // Must follow initRes: the cache key comes from getImg, which gives an empty path until
        // the tables are chosen.
        addTexture(kArrow, 40, 30);
        addTexture(kPopup, 90, 60);
    }
    // The buffer holds 4 bytes a pixel, so the arrow takes 40 * 30 * 4 = 4800 bytes.
    static void addTexture(int imageId, int width, int height) {
        engine::TextureCache::getInstance().addImage(
            engine::Image(width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 255)),
            Res::getInstance()->getImg(imageId));
    }
    // Returns the cached object itself, so the tests compare pointers and a second texture of
    // equal size would not pass.
    static engine::Texture2D* textureOf(int imageId) {
        return engine::TextureCache::getInstance().getTextureForKey(Res::getInstance()->getImg(imageId));
    }
};

TEST_F(MySpriteFactories, SpritesShowTheImageOrARectangleOfIt) {
    engine::Sprite* whole = MySprite::create(kArrow);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getTexture(), textureOf(kArrow));
    EXPECT_EQ(whole->getTextureRect(), engine::Rect(0, 0, 40, 30));
    EXPECT_EQ(whole->getContentSize(), engine::Size(40, 30));

    engine::Sprite* part = MySprite::create(kArrow, engine::Rect(10, 5, 20, 10));
    EXPECT_EQ(part->getTextureRect(), engine::Rect(10, 5, 20, 10));
    EXPECT_EQ(part->getContentSize(), engine::Size(20, 10));

    engine::SpriteFrame* frame = MySprite::createSpriteFrame(kPopup, engine::Rect(0, 30, 45, 30));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTexture(), textureOf(kPopup));
    EXPECT_EQ(frame->getRect(), engine::Rect(0, 30, 45, 30));
}

TEST_F(MySpriteFactories, MissingImagesGiveEmptySpritesAndNoFrame) {
    // Id 5 has a path but no file, while -1 and 74 lie just outside the table's ids 0 to 73.
    // Sprites still come back as objects without a texture, but a frame comes back null, so its
    // callers have to check.
    for (int id : {kNoImage, -1, 74}) {
        engine::Sprite* sprite = MySprite::create(id);
        ASSERT_NE(sprite, nullptr) << id;
        EXPECT_EQ(sprite->getTexture(), nullptr);
        EXPECT_EQ(sprite->getContentSize(), engine::Size(0, 0));
        EXPECT_NE(MySprite::create(id, engine::Rect(0, 0, 4, 4)), nullptr);
        EXPECT_EQ(MySprite::createSpriteFrame(id, engine::Rect(0, 0, 4, 4)), nullptr);
        engine::Scale9Sprite* nine = MySprite::createUiScale(engine::Rect(1, 1, 2, 2), id);
        ASSERT_NE(nine, nullptr);
        EXPECT_EQ(nine->getTexture(), nullptr);
    }
}

TEST_F(MySpriteFactories, NinePatchesOverTheWholeImageOrAnArea) {
    // With the insets first, the patch covers the whole image. They leave a border of 10 on each
    // side: 90 - 10 - 70 and 60 - 10 - 40.
    engine::Scale9Sprite* whole = MySprite::createUiScale(engine::Rect(10, 10, 70, 40), kPopup);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getTexture(), textureOf(kPopup));
    EXPECT_EQ(whole->getOriginalSize(), engine::Size(90, 60));
    EXPECT_EQ(whole->getCapInsets(), engine::Rect(10, 10, 70, 40));

    // With the id first, the area comes before the insets; swapping the two rectangles would still
    // compile.
    engine::Scale9Sprite* area = MySprite::createUiScale(kPopup, engine::Rect(0, 0, 45, 30), engine::Rect(5, 5, 35, 20));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getOriginalSize(), engine::Size(45, 30));
    EXPECT_EQ(area->getCapInsets(), engine::Rect(5, 5, 35, 20));
}

TEST_F(MySpriteFactories, SetTextureTakesTheWholeImage) {
    // Starts from a 5 x 5 part, so a rectangle kept from the old texture would show.
    engine::Sprite* sprite = MySprite::create(kArrow, engine::Rect(0, 0, 5, 5));
    MySprite::setTexture(sprite, kPopup);
    EXPECT_EQ(sprite->getTexture(), textureOf(kPopup));
    EXPECT_EQ(sprite->getTextureRect(), engine::Rect(0, 0, 90, 60));
    MySprite::setTexture(sprite, kNoImage);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTextureRect(), engine::Rect());
}

TEST_F(MySpriteFactories, CreateSpriteAtPlacesAndOptionallyRescales) {
    // Set before the sprite is made, because the scale depends on it: the expected factors equal
    // 720 / 720 = 1 and 1200 / 2400 = 0.5.
    director().setFrameSize({720, 2400});
    engine::Sprite* rescaled = createSpriteAt(kArrow, {360, 200}, true);
    EXPECT_EQ(rescaled->getPosition(), engine::Vec2(360, 200));
    EXPECT_FLOAT_EQ(rescaled->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(rescaled->getScaleY(), 0.5f);
    engine::Sprite* plain = createSpriteAt(kArrow, {1, 2}, false);
    EXPECT_EQ(plain->getPosition(), engine::Vec2(1, 2));
    EXPECT_FLOAT_EQ(plain->getScaleY(), 1.f);
    EXPECT_EQ(plain->getTexture(), textureOf(kArrow));
}

}  // namespace
