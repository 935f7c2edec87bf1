/*
 * Tests the texture cache against two small PNG files written to a temporary directory: loading by
 * path, adding decoded images under a key, removal, and asynchronous loads. The fixture points the
 * file search path at that directory and works on the shared cache instance, so tear-down has to
 * leave the cache, the main-thread queue and the autorelease pool empty for the next test. The
 * asynchronous tests start their loads, then pump the main-thread queue until a variable captured
 * by the callbacks shows that all of them have arrived.
 */
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <atomic>

#include <thread>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::Image;
using engine::Texture2D;
using engine::TextureCache;

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Makes the bare file names used by the tests resolve to this test's own directory.
        engine::FileUtils::instance().setSearchPaths({dir.withSlash()});
        // The two pictures differ in both width and height, so a mix-up of files or of dimensions
        // shows in the size checks.
        writePng("red.png", 2, 1, {255, 0, 0, 255});
        writePng("green.png", 1, 3, {0, 255, 0, 255});
    }
    // The cache, queue and pool are singletons that outlive the test. Dropping queued work matters
    // because callbacks capture locals of the test body by reference.
    void TearDown() override {
        cache.removeAllTextures();
        engine::MainThreadQueue::instance().clear();
        engine::AutoreleasePool::instance().drain();
    }

    // Repeats one RGBA pixel over the whole picture: 2 x 1 red becomes 8 bytes. A failed assertion
    // here leaves only this helper, not the test that relies on the file.
    void writePng(const std::string& name, int width, int height, std::vector<std::uint8_t> pixel) {
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), pixel.begin(), pixel.end());
        ASSERT_TRUE(Image(width, height, pixels).saveToPNG((dir.path() / name).string()));
    }

    // Runs main-thread work until `done` holds.
    template <typename Predicate>
    bool pumpUntil(Predicate done) {
        // The queue runs on the calling thread, so the test's own thread is the one that callbacks
        // see as the main thread.
        return testsupport::eventually(done, testsupport::runMainThreadQueue);
    }

    testsupport::TempDir dir;
    TextureCache& cache = TextureCache::getInstance();
};

TEST_F(TextureCacheTest, AddImageDecodesOnceAndKeysByPath) {
    Texture2D* red = cache.addImage("red.png");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->getPixelsWide(), 2);
    EXPECT_EQ(red->getPixelsHigh(), 1);
    EXPECT_EQ(red->getKey(), "red.png");
    // The same pointer again shows that the second call was answered from the cache.
    EXPECT_EQ(cache.addImage("red.png"), red);
    EXPECT_EQ(cache.getTextureForKey("red.png"), red);
    // green.png exists on disk, yet the lookup gives null: asking by key never loads a file.
    EXPECT_EQ(cache.getTextureForKey("green.png"), nullptr);
}

TEST_F(TextureCacheTest, MissingOrUndecodableFilesGiveNullAndALogLine) {
    testsupport::LogCapture log;
    EXPECT_EQ(cache.addImage("nothing.png"), nullptr);
    EXPECT_TRUE(log.contains("can't read nothing.png"));

    // This file can be read, so the failure comes from the decoding step and gives the other log
    // message.
    ASSERT_TRUE(engine::FileUtils::instance().writeStringToFile("not a picture", (dir.path() / "bad.png").string()));
    EXPECT_EQ(cache.addImage("bad.png"), nullptr);
    EXPECT_TRUE(log.contains("can't decode bad.png"));
    // Neither failure leaves an entry behind under its key.
    EXPECT_EQ(cache.getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, AddDecodedImageUnderAKey) {
    const Image blue(1, 1, {0, 0, 255, 255});
    Texture2D* texture = cache.addImage(blue, "Gameplay/blue.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache.getTextureForKey("Gameplay/blue.png"), texture);
    // A later image under the same key does not replace the cached texture.
    EXPECT_EQ(cache.addImage(Image(1, 1, {9, 9, 9, 9}), "Gameplay/blue.png"), texture);
    // No file of this name was written, so the path overload can only succeed by finding the key
    // first.
    EXPECT_EQ(cache.addImage("Gameplay/blue.png"), texture);
}

TEST_F(TextureCacheTest, RemovalByKeyByTextureAllAndUnused) {
    Texture2D* red = cache.addImage("red.png");
    Texture2D* green = cache.addImage("green.png");
    ASSERT_TRUE(red && green);
    engine::AutoreleasePool::instance().drain();  // the cache is now the only owner of both

    // Gives green a second owner, so it counts as used, while red still has the cache alone and is
    // dropped by the next call.
    engine::RefPtr<Texture2D> keptGreen(green);
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureForKey("red.png"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("green.png"), green);

    // Explicit removal takes the entry out even though the texture is still referenced elsewhere;
    // the cache only gives up its own reference.
    cache.removeTexture(green);
    EXPECT_EQ(cache.getTextureForKey("green.png"), nullptr);
    EXPECT_EQ(keptGreen->getPixelsHigh(), 3);  // still alive through our reference

    // The entry went with the unused textures above, so this loads the file again to have
    // something to remove by key.
    cache.addImage("red.png");
    cache.removeTextureForKey("red.png");
    EXPECT_EQ(cache.getTextureCount(), 0u);
    cache.addImage("red.png");
    cache.addImage("green.png");
    cache.removeAllTextures();
    EXPECT_EQ(cache.getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, AsyncLoadsArriveOnTheMainThreadAndShareOneDecode) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<Texture2D*> results;
    bool onMainThread = true;
    auto callback = [&](Texture2D* texture) {
        // Accumulates with "and", so a single callback on another thread keeps the flag false to
        // the end.
        onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
        results.push_back(texture);
    };
    cache.addImageAsync("green.png", callback);
    cache.addImageAsync("green.png", callback);
    // Nothing is delivered from inside addImageAsync(); the callbacks wait until this thread runs
    // the queue.
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(pumpUntil([&] { return results.size() == 2; }));
    EXPECT_TRUE(onMainThread);
    ASSERT_NE(results[0], nullptr);
    // Both requests were made before either finished, and still they end with one and the same
    // texture.
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(cache.getTextureForKey("green.png"), results[0]);
}

TEST_F(TextureCacheTest, AsyncDecodersRunOffTheMainThreadAndCacheUnderTheirKey) {
    const std::thread::id mainThread = std::this_thread::get_id();
    // Atomic because the decoders write it on a worker thread. It starts true so that the check
    // below also fails if no decoder ever ran.
    std::atomic<bool> decodedOnMainThread = true;
    const auto onePixel = [&](std::uint8_t red) {
        // The decoder outlives the onePixel() call that builds it, so it copies `mainThread` and
        // `red` and refers only to the flag, which lives in the test body. A red value of 0 stands
        // for a picture that fails to decode.
        return [&decodedOnMainThread, mainThread, red]() -> std::optional<engine::Image> {
            decodedOnMainThread = std::this_thread::get_id() == mainThread;
            if (red == 0) return std::nullopt;
            return engine::Image(1, 1, {red, 0, 0, 255});
        };
    };
    int delivered = 0;
    cache.addImageAsync("packed/red", onePixel(255), [&](Texture2D*) { ++delivered; });
    // A failed decode still calls back, with null, so a caller that counts deliveries does not
    // wait for ever.
    cache.addImageAsync("packed/broken", onePixel(0), [&](Texture2D* texture) {
        EXPECT_EQ(texture, nullptr);
        ++delivered;
    });
    EXPECT_EQ(cache.getTextureForKey("packed/red"), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return delivered == 2; }));
    EXPECT_FALSE(decodedOnMainThread);
    Texture2D* red = cache.getTextureForKey("packed/red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->getPixels()[0], 255);
    EXPECT_EQ(cache.getTextureForKey("packed/broken"), nullptr);
}

TEST_F(TextureCacheTest, AsyncLoadOfACachedTextureStillGoesThroughTheQueue) {
    Texture2D* red = cache.addImage("red.png");
    Texture2D* delivered = nullptr;
    cache.addImageAsync("red.png", [&](Texture2D* texture) { delivered = texture; });
    // Even with the texture at hand the callback does not run inside the call, so callers see the
    // same order of events whether or not the texture was cached.
    EXPECT_EQ(delivered, nullptr);
    // One pass over the queue is enough here, since a cached texture needs no decoding.
    engine::MainThreadQueue::instance().runPending();
    EXPECT_EQ(delivered, red);
}

TEST_F(TextureCacheTest, TheMadeAheadObserverHearsOfEachTextureAnAsyncLoadMakes) {
    std::vector<Texture2D*> madeAhead;
    std::size_t heardBeforeCallback = 0;
    cache.setMadeAheadObserver([&](Texture2D& texture) { madeAhead.push_back(&texture); });
    // A synchronous load is not reported to the observer, which is why only one texture is
    // expected below.
    cache.addImage("red.png");
    int delivered = 0;
    const auto callback = [&](Texture2D*) {
        // Each callback overwrites this, so it ends as the count seen by the last one. If
        // green.png arrives last, 1 means that the observer heard of the texture before the
        // callback did.
        heardBeforeCallback = madeAhead.size();
        ++delivered;
    };
    cache.addImageAsync("red.png", callback);  // already cached: nothing made
    cache.addImageAsync("green.png", callback);
    cache.addImageAsync("missing.png", callback);
    const bool done = pumpUntil([&] { return delivered == 3; });
    // The observer refers to a local vector, so it is removed before any assertion can end the
    // test; that is why the result of the pumping is stored first.
    cache.setMadeAheadObserver(nullptr);
    ASSERT_TRUE(done);
    ASSERT_EQ(madeAhead.size(), 1u);
    EXPECT_EQ(madeAhead[0], cache.getTextureForKey("green.png"));
    EXPECT_EQ(heardBeforeCallback, 1u);
}

TEST_F(TextureCacheTest, AsyncLoadOfAMissingFileDeliversNull) {
    testsupport::LogCapture log;
    bool called = false;
    // A non-null start value, never dereferenced, so that the null found below must have come from
    // the callback.
    Texture2D* delivered = reinterpret_cast<Texture2D*>(&called);
    cache.addImageAsync("missing.png", [&](Texture2D* texture) {
        called = true;
        delivered = texture;
    });
    ASSERT_TRUE(pumpUntil([&] { return called; }));
    EXPECT_EQ(delivered, nullptr);
    EXPECT_TRUE(log.contains("can't read missing.png"));
}

}  // namespace
