/*
 * Drives AdvGameHelper end to end against a local HTTP server that plays both the promotion
 * service and the picture host. A test puts the wanted answer into the fixture, calls loadAdvGame
 * with the scene and steps frames until an AdvGameLayer turns up among the scene's children or an
 * expected log line appears. The server's handler reads the fixture's members when a request
 * arrives, so they have to be set before the load starts. The helper's server address outlives a
 * test, so the fixture sets it before and clears it after. A table test covers the base addresses
 * setServer takes or refuses.
 */
#include "AdvGame/AdvGameHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdvGame/AdvGameLayer.h"
#include "AdvGame/ImageAdvLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/loading/LoadingFixture.h"
#include "tests/promo/PromoPicture.h"
#include "util/Util.h"

namespace {

using testsupport::HttpExchange;
using testsupport::HttpReply;

constexpr const char* kQueryPath = "/MiniGame/service/getadfull";

// The promotion server and the picture host in one: the test sets the answer to the query.
class AdvGameHelperTest : public loadingtest::LoadingTest {
protected:
    // The base class receives the handler before this class's own members are constructed, so the
    // handler may run only once construction is over. That holds because the requests start from
    // the test bodies.
    AdvGameHelperTest() : LoadingTest([this](const HttpExchange& request) { return route(request); }) {}

    void SetUp() override {
        picture = promotest::picturePng(writableDir().withSlash() + "scratch.png");
        ASSERT_TRUE(AdvGameHelper::setServer("http://127.0.0.1:" + std::to_string(server.port())));
    }
    void TearDown() override { AdvGameHelper::clearServer(); }

    HttpReply route(const HttpExchange& request) {
        HttpReply reply;
        // Matches a prefix, because the path of the exchange also carries the query string.
        if (request.path.rfind(kQueryPath, 0) == 0) {
            reply.body = answer;
        } else if (request.path.starts_with("/picture.png")) {
            reply.status = pictureStatus;
            // An empty pictureBody stands for the generated PNG, so this switch cannot serve an
            // empty picture.
            reply.body = pictureBody.empty() ? std::string(picture.begin(), picture.end()) : pictureBody;
        } else {
            reply.status = 404;
        }
        return reply;
    }

    std::string pictureUrl() const { return url("/picture.png"); }
    // Both arguments go into the JSON as raw text, so a caller adds the quotes itself: null gives
    // a JSON null, while "1" with its quotes gives a string instead of a number.
    std::string answerWith(const std::string& linkImage, const std::string& force = "0") const {
        return R"({"linkmarket":"market://details?id=other","linkimage":)" + linkImage + R"(,"isforce":)" + force + "}";
    }

    // Finds the layer by its type among the scene's direct children; null means that no promotion
    // is showing.
    AdvGameLayer* promotion() const {
        for (engine::Node* child : scene()->getChildren())
            if (auto* layer = dynamic_cast<AdvGameLayer*>(child)) return layer;
        return nullptr;
    }
    bool waitForLog(const std::string& line) { return stepUntil([&] { return log.contains(line); }); }

    std::vector<std::uint8_t> picture;
    std::string answer;
    int pictureStatus = 200;
    std::string pictureBody;
};

TEST_F(AdvGameHelperTest, AsksForThisGameAndShowsThePromotedPictureOverTheScene) {
    answer = answerWith("\"" + pictureUrl() + "\"");
    AdvGameHelper::loadAdvGame(scene());
    ASSERT_TRUE(stepUntil([&] { return promotion() != nullptr; }));

    const std::vector<HttpExchange> requests = server.received();
    // Exactly one query and one picture download, in this order, since the picture's address is
    // known only from the answer.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, std::string(kQueryPath) + "?platform=ANDROID&gameId=224&lang=" + Util::getLanguage() + "&orient=1");
    EXPECT_EQ(requests[1].path, "/picture.png");
    EXPECT_EQ(promotion()->getLocalZOrder(), AdvGameHelper::kLayerZOrder);
    EXPECT_EQ(promotion()->getPosition(), engine::Vec2(0, 0));
    // The cache file must equal the served bytes, so the download is stored as it came and not
    // encoded again.
    EXPECT_EQ(engine::FileUtils::instance().getDataFromFile(ImageAdvLoader::cachePathFor(pictureUrl())), picture);
}

TEST_F(AdvGameHelperTest, APictureOfALongAddressIsCachedAndShown) {
    // With 400 extra characters the address exceeds the 255 bytes that common file systems allow
    // for one file name, so a cache name copied straight from it could not be written.
    const std::string address = url("/picture.png?" + std::string(400, 'x'));
    answer = answerWith("\"" + address + "\"");
    AdvGameHelper::loadAdvGame(scene());
    ASSERT_TRUE(stepUntil([&] { return promotion() != nullptr; }));
    EXPECT_EQ(engine::FileUtils::instance().getDataFromFile(ImageAdvLoader::cachePathFor(address)), picture);
}

TEST_F(AdvGameHelperTest, ACachedPictureIsShownWithoutAPictureRequest) {
    const std::string cached = ImageAdvLoader::cachePathFor(pictureUrl());
    // Everything before the last slash is the cache directory; the test makes it itself because no
    // download has run yet.
    ASSERT_TRUE(engine::FileUtils::instance().createDirectory(cached.substr(0, cached.rfind('/'))));
    ASSERT_TRUE(engine::FileUtils::instance().writeDataToFile(picture, cached));
    answer = answerWith("\"" + pictureUrl() + "\"");
    AdvGameHelper::loadAdvGame(scene());
    ASSERT_TRUE(stepUntil([&] { return promotion() != nullptr; }));
    // The single request is the query, so the picture came from the file written above.
    EXPECT_EQ(server.received().size(), 1u);
}

TEST_F(AdvGameHelperTest, AnUnusableAnswerOrPictureShowsNothing) {
    struct Case {
        const char* name;
        std::string answer;
        int pictureStatus;
        std::string pictureBody;
        const char* logLine;
    };
    const Case cases[] = {
        {"not JSON", "{\"linkimage\":", 200, "", "the answer is not a JSON object"},
        {"null picture", answerWith("null"), 200, "", "the answer names no picture"},
        {"no picture", R"({"linkmarket":"m","isforce":1})", 200, "", "the answer names no picture"},
        {"picture not found", answerWith("\"" + pictureUrl() + "\""), 404, "", "no picture (HTTP 404)"},
        {"picture not a picture", answerWith("\"" + pictureUrl() + "\""), 200, "<html>busy</html>", "is not a picture"},
        {"empty answer", "", 200, "", "the server did not answer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a line logged by an earlier case could satisfy the wait; two of the cases
        // expect the same text.
        log.clear();
        answer = c.answer;
        pictureStatus = c.pictureStatus;
        pictureBody = c.pictureBody;
        AdvGameHelper::loadAdvGame(scene());
        EXPECT_TRUE(waitForLog(c.logLine));
        // A few more frames give a wrongly created layer time to appear before its absence is
        // checked.
        step(3);
        EXPECT_EQ(promotion(), nullptr);
        // The cases share one picture address, so a file left behind by a failed download would be
        // found by the next one.
        EXPECT_FALSE(engine::FileUtils::instance().isFileExist(ImageAdvLoader::cachePathFor(pictureUrl())));
    }
}

TEST_F(AdvGameHelperTest, AnIsforceThatIsNotAnIntegerIsNotForced) {
    // The value is sent as a JSON string, so the text reads 1 but the type is not an integer.
    answer = answerWith("\"" + pictureUrl() + "\"", "\"1\"");
    AdvGameHelper::loadAdvGame(scene());
    ASSERT_TRUE(stepUntil([&] { return promotion() != nullptr; }));
    // The layer ignores taps during its half-second slide, so the tap has to wait until that is
    // over.
    stepSeconds(0.6f);
    tap(promotion()->closeButton()->getPosition());
    EXPECT_EQ(promotion(), nullptr);
    // A forced promotion also opens its link when closed, which would log this line; its absence
    // shows that the value was taken as not forced.
    EXPECT_FALSE(log.contains("Can't not find static method openWeb"));
}

TEST_F(AdvGameHelperTest, WithoutAServerNothingIsAsked) {
    // Undoes the address set by SetUp, while the local server keeps running and would record a
    // stray request.
    AdvGameHelper::clearServer();
    AdvGameHelper::loadAdvGame(scene());
    step(10);
    EXPECT_TRUE(server.received().empty());
}

TEST(AdvGameServer, TakesHttpBaseAddressesOnlyAndDefaultsThePort) {
    struct Case {
        const char* given;
        const char* stored;  // null: refused
    };
    // A missing port becomes 7982 and a trailing slash is dropped. Ports 0 and 70000 lie outside 1
    // to 65535, and a path, a user name, an empty host or a missing or different scheme is refused
    // too.
    const Case cases[] = {
        {"http://promo.example", "http://promo.example:7982"},
        {"https://promo.example:443/", "https://promo.example:443"},
        {"http://[::1]:8080", "http://[::1]:8080"},
        {"ftp://promo.example", nullptr},
        {"http://", nullptr},
        {"http://promo.example/path?x=1", nullptr},
        {"http://promo.example:0", nullptr},
        {"http://promo.example:70000", nullptr},
        {"promo.example:80", nullptr},
        {"http://user@promo.example", nullptr},
    };
    for (const Case& c : cases) {
        // Starts each case from no server, so that after a refusal the expected value is empty and
        // not the address of the case before.
        AdvGameHelper::clearServer();
        EXPECT_EQ(AdvGameHelper::setServer(c.given), c.stored != nullptr) << c.given;
        EXPECT_EQ(AdvGameHelper::getServer(), c.stored ? c.stored : "") << c.given;
    }
    AdvGameHelper::clearServer();
}

}  // namespace
