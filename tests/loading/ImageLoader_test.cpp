/*
 * Follows pictures from ImageLoader through ManagerImageLoader's download queue and the ImageCache
 * files to the sprite on screen. A picture found in the cache is applied without a request;
 * otherwise it is downloaded from the local server, stored, then applied. The test pictures differ
 * in width, so the texture width tells which one a sprite shows. Paths under "/held/" stop the
 * server's answer until the test releases it, which fixes the moment at which a sprite leaves, a
 * newer request arrives or the manager shuts down. Call-backs and texture changes need frames to
 * be run, hence stepUntil() and settle().
 */
#include "loading/ImageLoader.h"

#include <filesystem>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "framework/BaseAppManager.h"
#include "loading/ImageCache.h"
#include "loading/ManagerImageLoader.h"
#include "tests/loading/LoadingFixture.h"
#include "util/Util.h"

namespace {

namespace fs = std::filesystem;
using testsupport::HttpExchange;
using testsupport::HttpReply;

// Gets PNG bytes by saving the picture to a file and reading it back. The size is part of the file
// name, such as 200x100.png, so pictures of different sizes do not overwrite each other. Four
// bytes are needed for each pixel.
std::vector<std::uint8_t> pngOf(int width, int height, const std::string& folder) {
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 0xC0);
    const std::string path = folder + std::to_string(width) + "x" + std::to_string(height) + ".png";
    EXPECT_TRUE(engine::Image(width, height, pixels).saveToPNG(path));
    return engine::FileUtils::instance().getDataFromFile(path);
}

std::string textOf(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The pictures the server sends, made once on the main thread before any request.
struct Pictures {
    // The widths are 200, 50 and 10, all different, so widthOf() is enough to tell them apart.
    std::vector<std::uint8_t> wide, small, old;
};
const Pictures& pictures(const std::string& folder = "") {
    // Built on the first call only, and the folder counts only then. The fixture's constructor
    // makes that call with a writable folder; routes() later passes none and gets the finished
    // bytes.
    static const Pictures made{pngOf(200, 100, folder), pngOf(50, 50, folder), pngOf(10, 10, folder)};
    return made;
}

// "/held/..." answers wait for the test; the picture is chosen by the last part of the path.
HttpReply routes(const HttpExchange& request) {
    HttpReply reply;
    reply.held = request.path.starts_with("/held/");
    // From the last slash on, so "/held/2/wide.png" gives "/wide.png". The two real pictures are
    // matched by prefix, because some tests add a query to the address.
    const std::string name = request.path.substr(request.path.rfind('/'));
    if (name.starts_with("/wide.png")) {
        reply.body = textOf(pictures().wide);
    } else if (name.starts_with("/small.png")) {
        reply.body = textOf(pictures().small);
    } else if (name == "/garbage.png") {
        // The download itself succeeds here; it is the decoding that fails.
        reply.body = "not a picture";
    } else if (name == "/hang-up.png") {
        reply.ending = HttpReply::Ending::CloseWithoutAnswer;
    } else {
        reply.status = 404;
    }
    return reply;
}

// What a request's call-backs saw.
struct Calls {
    int starts = 0;
    int fails = 0;
    int loaded = 0;
};

class ImageLoaderTest : public loadingtest::LoadingTest {
protected:
    ImageLoaderTest() : LoadingTest(routes) {
        // Written before each test body, because spriteOnScreen() and the circle tests load it
        // from this folder.
        engine::FileUtils::instance().writeDataToFile(pictures(writableDir().withSlash()).old,
                                                      writableDir().withSlash() + "old.png");
    }
    ~ImageLoaderTest() override {
        // The manager is stopped first, so that released answers start no further work. Then the
        // held answers go and a few frames run, so they end while the fixture still exists. The
        // pointer is tested because a test may not have created the manager.
        if (ManagerImageLoader::instance) ManagerImageLoader::instance->destroy();
        server.releaseHeld();
        step(3);
    }

    // A sprite on screen showing the 10 x 10 picture.
    engine::Sprite* spriteOnScreen() {
        engine::Sprite* sprite = engine::Sprite::create(writableDir().withSlash() + "old.png");
        scene()->addChild(sprite);
        return sprite;
    }

    void load(const std::string& path, engine::Node* node, Calls& calls, int scaleType = SCALE_STRETCH) {
        ImageLoader::loadImage(
            url(path), node, engine::Size(100, 100), scaleType, [&calls] { ++calls.starts; },
            [&calls] {
                ++calls.fails;
                // The download must already be counted as finished when onFail runs, so that the
                // call-back itself can ask for another picture.
                EXPECT_EQ(ManagerImageLoader::instance->getActiveDownloads(), 0) << "the next may start at once";
            },
            [&calls, node](engine::Node* target, engine::Sprite* picture) {
                ++calls.loaded;
                EXPECT_EQ(target, node);
                EXPECT_NE(picture, nullptr);
            });
    }

    // Width of the texture in pixels, which the sprite's scale does not change.
    static int widthOf(engine::Sprite* sprite) { return sprite->getTexture()->getPixelsWide(); }

    bool cached(const std::string& path) const { return fs::exists(ImageCache::pathFor(url(path))); }

    // Lets held answers go while running frames until `done()` holds; false after 30 s.
    template <typename Done>
    bool releaseUntil(Done done) {
        return stepUntil([&] {
            // Released again on each frame, because the next waiting download reaches the server
            // only after the one before it has ended.
            server.releaseHeld();
            return done();
        });
    }

    // Runs frames until the queue has nothing in flight and nothing more happens for a few frames.
    void settle() {
        EXPECT_TRUE(stepUntil([] { return ManagerImageLoader::instance->getActiveDownloads() == 0; }));
        step(5);
    }
};

TEST_F(ImageLoaderTest, ACachedPictureIsScaledIntoItsBoxWithoutAnyRequest) {
    // Putting the file where the loader looks for this address makes the request a cache hit.
    ASSERT_TRUE(ImageCache::store(pictures().wide, ImageCache::pathFor(url("/wide.png"))));
    // A 200 x 100 picture into a 100 x 100 box.
    const struct {
        int scaleType;
        // Types 0 and 3 scale each axis by itself: 100/200 = 0.5 and 100/100 = 1. Types 1 and 4
        // use the smaller factor, 0.5, on both, so the whole picture fits. Types 2 and 7 give 1 on
        // both, which leaves the picture 200 wide, beyond the box.
        float x, y;
    } cases[] = {{0, 0.5f, 1}, {3, 0.5f, 1}, {1, 0.5f, 0.5f}, {4, 0.5f, 0.5f}, {2, 1, 1}, {7, 1, 1}};
    for (const auto& c : cases) {
        engine::Sprite* sprite = spriteOnScreen();
        Calls calls;
        load("/wide.png", sprite, calls, c.scaleType);
        ASSERT_TRUE(stepUntil([&] { return widthOf(sprite) == 200; })) << c.scaleType;
        EXPECT_FLOAT_EQ(sprite->getScaleX(), c.x) << c.scaleType;
        EXPECT_FLOAT_EQ(sprite->getScaleY(), c.y) << c.scaleType;
        EXPECT_EQ(calls.starts, 1);
        EXPECT_EQ(calls.loaded, 1);
    }
    EXPECT_TRUE(server.received().empty());
}

// The address's Base64 holds a '/', so the picture needs a sub-folder of the cache.
TEST_F(ImageLoaderTest, ADownloadIsStoredThenApplied) {
    // The low six bits of '?' are all ones, which is '/' in Base64 when the character is third in
    // its group of three. Five in a row put at least one there, whatever the length of the address
    // before them.
    const std::string path = "/wide.png?????";
    // The search starts behind the cache folder's own path, so only a slash within the picture's
    // name counts.
    ASSERT_NE(ImageCache::pathFor(url(path)).find('/', (writableDir().withSlash() + "imagecacle/").size()),
              std::string::npos);
    engine::Sprite* sprite = spriteOnScreen();
    Calls calls;
    load(path, sprite, calls);
    ASSERT_TRUE(stepUntil([&] { return widthOf(sprite) == 200; }));
    settle();
    EXPECT_TRUE(cached(path));
    EXPECT_EQ(calls.starts, 1);
    EXPECT_EQ(calls.loaded, 1);
    EXPECT_EQ(calls.fails, 0);
    EXPECT_EQ(sprite->getReferenceCount(), 1) << "only the scene holds it: the loader has let go";
}

// Every part of a cache path fits a file name and the whole a path; past that, a hash names it.
TEST_F(ImageLoaderTest, LongAddressesAreCachedAndShown) {
    // Base64 makes four characters of three bytes. 400 becomes about 533, too long for one file
    // name, so it is split. 3050 becomes about 4067, which passes the path limit once the rest of
    // the address and the folder are added. 6000 is far beyond it.
    for (const std::size_t length : {400u, 3050u, 6000u}) {
        SCOPED_TRACE(length);
        // Drops the messages of the previous length, so the check for the hashed name concerns
        // this address alone.
        log.clear();
        const std::string address = "/wide.png?" + std::string(length, 'x');
        const std::string path = ImageCache::pathFor(url(address));
        EXPECT_LT(path.size(), 4096u);
        for (std::size_t start = 0, slash = 0; slash != std::string::npos; start = slash + 1) {
            // For the last part find() gives npos; substr() then cuts at the end of the path and
            // the loop stops.
            slash = path.find('/', start);
            EXPECT_LE(path.substr(start, slash - start).size(), 255u);
        }
        // One more character must give another path, so long addresses may not simply be cut off.
        EXPECT_NE(path, ImageCache::pathFor(url(address + "y")));
        engine::Sprite* sprite = spriteOnScreen();
        Calls calls;
        load(address, sprite, calls);
        ASSERT_TRUE(stepUntil([&] { return widthOf(sprite) == 200; }));
        settle();
        EXPECT_TRUE(cached(address));
        EXPECT_EQ(log.contains("cached under a hashed name"), length > 1500);
    }
}

TEST_F(ImageLoaderTest, ARoundPictureFitsTheCircleOfItsClippingNode) {
    engine::ClippingNode* clip = Util::createCircleImage(writableDir().withSlash() + "old.png", 50);
    scene()->addChild(clip);
    // The picture is the clipping node's first child: the texture changes there, while the
    // call-back is given the clipping node itself.
    auto* picture = static_cast<engine::Sprite*>(clip->getChildren().front());
    Calls calls;
    ImageLoader::loadCircleImage(url("/wide.png"), clip, 50, SCALE_STRETCH, nullptr, [&] { ++calls.fails; },
                                 [&](engine::Node* target, engine::Sprite*) { calls.loaded += target == clip; });
    ASSERT_TRUE(stepUntil([&] { return widthOf(picture) == 200; }));
    // The circle of radius 50 is 100 across, and 100/200 = 0.5. Both axes get this factor although
    // SCALE_STRETCH is passed, so the picture keeps its proportions.
    EXPECT_FLOAT_EQ(picture->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(picture->getScaleY(), 0.5f);
    EXPECT_EQ(calls.loaded, 1);
    EXPECT_EQ(calls.fails, 0);
}

TEST_F(ImageLoaderTest, OnlyTheNewerOfTwoRequestsForASpriteChangesIt) {
    engine::Sprite* sprite = spriteOnScreen();
    Calls older, newer;
    load("/held/wide.png", sprite, older);
    // The first download has to be under way before the second request is made; otherwise the
    // newer one could be sent first.
    ASSERT_TRUE(stepUntil([&] { return server.heldCount() == 1; }));
    load("/held/small.png", sprite, newer);
    // The small picture is downloaded second, so once its file exists the older answer has been
    // dealt with too.
    ASSERT_TRUE(releaseUntil([&] { return cached("/held/small.png"); }));
    settle();
    EXPECT_EQ(widthOf(sprite), 50);
    EXPECT_TRUE(cached("/held/wide.png")) << "the older download still fills the cache";
    EXPECT_EQ(older.loaded, 0);
    EXPECT_EQ(newer.loaded, 1);
}

TEST_F(ImageLoaderTest, DownloadsNeverOverlapAndTheNewestWaitingGoesFirst) {
    const std::vector<std::string> paths = {"/held/1/wide.png", "/held/2/wide.png", "/held/3/wide.png"};
    // Sized up front, because the call-backs refer to the elements.
    std::vector<Calls> calls(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        load(paths[i], spriteOnScreen(), calls[i]);
        if (i == 0) {
            // Only the first request is waited for. The other two then queue up behind it, and the
            // newest goes first, which gives the order 1, 3, 2 checked below.
            ASSERT_TRUE(stepUntil([&] { return server.heldCount() == 1; }));
        }
    }
    ASSERT_TRUE(releaseUntil([&] { return cached(paths[0]) && cached(paths[1]) && cached(paths[2]); }));
    const std::vector<HttpExchange> received = server.received();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].path, paths[0]);
    EXPECT_EQ(received[1].path, paths[2]);
    EXPECT_EQ(received[2].path, paths[1]);
    EXPECT_EQ(server.maxConcurrent(), 1);
}

TEST_F(ImageLoaderTest, ASpriteThatLeavesBeforeItsAnswerKeepsItsTexture) {
    engine::Sprite* sprite = spriteOnScreen();
    // Keeps the sprite alive after it leaves the scene, so its texture can still be read at the
    // end.
    const engine::RefPtr<engine::Sprite> keep(sprite);
    Calls calls;
    load("/held/wide.png", sprite, calls);
    ASSERT_TRUE(stepUntil([&] { return server.heldCount() == 1; }));
    sprite->removeFromParent();
    server.releaseHeld();
    // The download is not cancelled: its picture still reaches the cache, though no call-back
    // runs.
    ASSERT_TRUE(stepUntil([&] { return cached("/held/wide.png"); }));
    settle();
    EXPECT_EQ(widthOf(sprite), 10);
    EXPECT_EQ(calls.loaded, 0);
    EXPECT_EQ(calls.fails, 0);
    EXPECT_EQ(sprite->getReferenceCount(), 1) << "only the test holds it now";
}

TEST_F(ImageLoaderTest, AFailedDownloadCallsOnFailOnceAndKeepsNothing) {
    const struct {
        const char* path;
        bool cacheUnwritable;
    } cases[] = {{"/missing.png", false}, {"/hang-up.png", false}, {"/garbage.png", false}, {"/wide.png", true}};
    for (const auto& c : cases) {
        const std::string folder = writableDir().withSlash() + "imagecacle";
        // Clears what an earlier case left, so that no case is answered from the cache.
        fs::remove_all(folder);
        // A plain file in place of the cache folder means nothing can be stored below it. The
        // picture then downloads correctly but still counts as a failure.
        if (c.cacheUnwritable) engine::FileUtils::instance().writeDataToFile({'x'}, folder);
        engine::Sprite* sprite = spriteOnScreen();
        Calls calls;
        load(c.path, sprite, calls);
        ASSERT_TRUE(stepUntil([&] { return calls.fails > 0; })) << c.path;
        // Goes on after the first failure, so that a second call of onFail would be counted.
        settle();
        EXPECT_EQ(calls.fails, 1) << c.path;
        EXPECT_EQ(calls.loaded, 0) << c.path;
        EXPECT_EQ(widthOf(sprite), 10) << c.path;
        EXPECT_FALSE(cached(c.path)) << c.path;
        EXPECT_EQ(sprite->getReferenceCount(), 1) << c.path;
    }
}

// The broken file goes and the same request downloads the picture; when that fails too, the
// failure call-back runs and the sprite keeps what it showed.
TEST_F(ImageLoaderTest, ACachedFileThatNoLongerDecodesIsDroppedAndThePictureDownloaded) {
    const struct {
        const char* address;
        int width;
        int loaded, fails;
    } cases[] = {{"/wide.png", 200, 1, 0}, {"/missing.png", 10, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const std::string path = ImageCache::pathFor(url(c.address));
        // The cache path may contain sub-folders, and the file below needs its folder to exist.
        engine::FileUtils::instance().createDirectory(path.substr(0, path.rfind('/')));
        // Three bytes that are no picture: the loader finds a cached file but cannot decode it.
        engine::FileUtils::instance().writeDataToFile({'b', 'a', 'd'}, path);
        engine::Sprite* sprite = spriteOnScreen();
        Calls calls;
        load(c.address, sprite, calls);
        // The sum covers both cases, since one ends in loaded and the other in fails.
        ASSERT_TRUE(stepUntil([&] { return calls.loaded + calls.fails > 0; }));
        settle();
        EXPECT_EQ(widthOf(sprite), c.width);
        EXPECT_EQ(calls.loaded, c.loaded);
        EXPECT_EQ(calls.fails, c.fails);
        EXPECT_EQ(cached(c.address), c.loaded == 1);
    }
    // One request for each case: the broken file leads to a single download, also when that fails.
    EXPECT_EQ(server.received().size(), 2u);
}

// The same recovery for the circle variant, where the sprite to change is a child of the node
// passed in.
TEST_F(ImageLoaderTest, ABrokenCachedRoundPictureIsDownloadedAgain) {
    const std::string path = ImageCache::pathFor(url("/wide.png"));
    engine::FileUtils::instance().createDirectory(path.substr(0, path.rfind('/')));
    engine::FileUtils::instance().writeDataToFile({'b', 'a', 'd'}, path);
    engine::ClippingNode* clip = Util::createCircleImage(writableDir().withSlash() + "old.png", 50);
    scene()->addChild(clip);
    auto* picture = static_cast<engine::Sprite*>(clip->getChildren().front());
    Calls calls;
    ImageLoader::loadCircleImage(url("/wide.png"), clip, 50, SCALE_STRETCH, nullptr, [&] { ++calls.fails; },
                                 [&](engine::Node*, engine::Sprite*) { ++calls.loaded; });
    ASSERT_TRUE(stepUntil([&] { return widthOf(picture) == 200; }));
    EXPECT_EQ(calls.loaded, 1);
    EXPECT_EQ(calls.fails, 0);
}

// Adds nothing to BaseAppManager; it gives the shutdown test an object to create and release.
class ScratchAppManager : public BaseAppManager {};

// Destroying the manager, or tearing down the screen stack or the application, ends the worker at
// once; the answers still under way call nothing and leave the sprites alone.
TEST_F(ImageLoaderTest, ShutdownWithRequestsUnderWayEndsTheWorkerAndCallsNothing) {
    // Three ways to the same end: destroying the manager directly, dropping the only reference to
    // an app manager, and letting a temporary AppDelegate be destroyed at the end of its
    // statement.
    const std::function<void()> shutdowns[] = {
        [] { ManagerImageLoader::instance->destroy(); },
        [] { (new ScratchAppManager)->release(); },
        [] { AppDelegate{}; },
    };
    for (const auto& shutDown : shutdowns) {
        engine::Sprite* inFlight = spriteOnScreen();
        engine::Sprite* waiting = spriteOnScreen();
        Calls calls;
        load("/held/wide.png", inFlight, calls);
        load("/held/small.png", waiting, calls);
        // One request is at the server and the other still waits in the queue, so the shutdown
        // meets both states.
        ASSERT_TRUE(stepUntil([&] { return server.heldCount() == 1; }));
        shutDown();
        // The instance can still be asked after destroy(), and the next round loads through it
        // again.
        EXPECT_FALSE(ManagerImageLoader::instance->isRunning());
        server.releaseHeld();
        // The released answer still has to arrive and be counted off, even though it calls
        // nothing.
        ASSERT_TRUE(stepUntil([&] { return ManagerImageLoader::instance->getActiveDownloads() == 0; }));
        step(5);
        EXPECT_EQ(calls.fails + calls.loaded, 0);
        EXPECT_EQ(widthOf(inFlight), 10);
        EXPECT_EQ(widthOf(waiting), 10);
        EXPECT_EQ(inFlight->getReferenceCount(), 1);
        EXPECT_EQ(waiting->getReferenceCount(), 1);
    }
    // Three shutdowns with one request each: those still waiting are dropped and not sent later.
    EXPECT_EQ(server.received().size(), 3u) << "only the request in flight each time";
}

}  // namespace
