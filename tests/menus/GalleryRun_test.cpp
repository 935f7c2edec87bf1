// The built gnatwing program on its widget gallery, headless: what the report says is on top, and a
// recorded tap that opens a widget.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/GalleryEntries.h"
#include "desktop/GalleryScreen.h"
#include "desktop/InputRecording.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

namespace {

#ifdef GW_GNATWING_EXE

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so a run that wrote no report shows up later
// as a report that is not an object.
std::string readText(const fs::path& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// The status stays -1 unless the program exited by itself, so a run ended by a signal can never
// pass for exit code 0.
struct GalleryRun {
    int status = -1;
    rapidjson::Document report;
    std::string output;
};

// gnatwing --gallery --headless with `arguments`, its report and what it printed.
GalleryRun runGallery(const testsupport::TempDir& dir, const std::string& arguments) {
    // Report, output and data folder have fixed names inside `dir`: a second run with the same
    // directory overwrites the first one's report and output and starts on its data.
    const fs::path report = dir.path() / "report.json", output = dir.path() / "output.txt";
    // The paths built here are put in single quotes so that the shell keeps spaces in them.
    // `arguments` goes in as it is, so callers quote their own paths.
    const std::string command = std::string("'") + GW_GNATWING_EXE + "' --gallery --headless --data-dir '" +
                                (dir.path() / "data").string() + "' --report '" + report.string() + "' " + arguments +
                                " >'" + output.string() + "' 2>&1";
    GalleryRun run;
    const int status = std::system(command.c_str());
    // `std::system` returns a wait status, not the exit code; the code can be taken out only after
    // a normal exit.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = readText(output);
    // Parsing empty or broken text does not throw, it leaves the document without usable members.
    // That is why tests check the status before reading fields.
    run.report.Parse(readText(report).c_str());
    return run;
}

// Needs an array holding only strings, since the RapidJSON getters assert on other types. Order is
// kept, so comparing the result with a list checks count and sequence at once.
std::vector<std::string> names(const rapidjson::Value& array) {
    std::vector<std::string> found;
    for (const rapidjson::Value& name : array.GetArray()) found.emplace_back(name.GetString());
    return found;
}

// Where a finger taps the gallery button labelled `label`.
engine::Vec2 galleryButton(const std::string& label) {
    // Asks the gallery's own layout for the position, so the tests follow when entries are added
    // or moved.
    const int index = desktop::galleryEntryIndex(label);
    EXPECT_GE(index, 0) << label;
    return desktop::GalleryScreen::buttonPosition(index, static_cast<int>(desktop::galleryEntries().size()));
}

// A recording of taps, one every 20 frames from frame 10, lasting `frames` frames.
std::string tapsRecording(const std::vector<engine::Vec2>& taps, std::uint64_t frames) {
    desktop::InputRecording recording;
    recording.seed = 5;
    // Each tap is held for two frames: the first is down at 10 and up at 12, the second down at 30
    // and up at 32. `frames` has to lie beyond the last release for all of them to play.
    std::uint64_t frame = 10;
    for (const engine::Vec2& at : taps) {
        recording.events.push_back(desktop::InputEvent::touch(frame, engine::TouchPhase::Began, 0, at));
        recording.events.push_back(desktop::InputEvent::touch(frame + 2, engine::TouchPhase::Ended, 0, at));
        frame += 20;
    }
    // This sets the length of the replay. A run that nothing ends early reports exactly this
    // number of frames, and the tests use that to tell whether the program quit.
    recording.endFrame = frames;
    return desktop::formatInputRecording(recording);
}

TEST(GalleryRun, StartsOnTheGalleryInsteadOfTheSplash) {
    testsupport::TempDir dir;
    const GalleryRun run = runGallery(dir, "--frames 120");
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_TRUE(run.report.IsObject()) << run.output;
    EXPECT_EQ(run.report["frames"].GetUint64(), 120u);
    EXPECT_STREQ(run.report["screen"].GetString(), "GalleryScreen");
    // The list of screens is checked as well as the top one, so a splash left underneath would
    // fail here.
    EXPECT_EQ(names(run.report["screens"]), std::vector<std::string>{"GalleryScreen"});
    EXPECT_TRUE(names(run.report["dialogs"]).empty());
}

TEST(GalleryRun, ARecordedTapOpensTheQuitConfirmationAndItsLeftButtonEndsTheRun) {
    testsupport::TempDir dir;
    // Two recordings share the opening tap; the second adds a tap on the left button, so any
    // difference between the runs comes from that tap.
    const fs::path opens = dir.path() / "opens.txt", quits = dir.path() / "quits.txt";
    // Each stream here is a temporary that closes with its statement, so the recording is complete
    // on disk before the program is started to read it.
    std::ofstream(opens) << tapsRecording({galleryButton("Quit confirmation")}, 120);
    // The left button sits 60 above the bottom of a box about 305 high around y 600.
    std::ofstream(quits) << tapsRecording({galleryButton("Quit confirmation"), {255, 508}}, 120);

    const GalleryRun opened = runGallery(dir, "--replay '" + opens.string() + "'");
    ASSERT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(opened.report["frames"].GetUint64(), 120u);
    EXPECT_STREQ(opened.report["screen"].GetString(), "GalleryScreen");
    EXPECT_EQ(names(opened.report["dialogs"]), std::vector<std::string>{"CommonDialog2"});

    const GalleryRun quit = runGallery(dir, "--replay '" + quits.string() + "'");
    ASSERT_EQ(quit.status, 0) << quit.output;
    // Quitting is an orderly end, with exit code 0, so it shows only in the frame count: the
    // second tap ends at frame 32, well before 120.
    EXPECT_LT(quit.report["frames"].GetUint64(), 120u);
}

// The round picture entry against a local server: the square red picture fills the circle and
// nothing of it shows outside. Frames run fast headless, so the run is long enough for the download.
TEST(GalleryRun, TheRoundPictureEntryShowsTheServersPictureInsideACircle) {
    testsupport::TempDir dir;
    const std::string picturePath = (dir.path() / "red.png").string();
    std::vector<std::uint8_t> pixels;
    // Four bytes per pixel, red, green, blue and full opacity, for a picture 100 by 100.
    for (int i = 0; i < 100 * 100; ++i) pixels.insert(pixels.end(), {220, 30, 30, 255});
    ASSERT_TRUE(engine::Image(100, 100, std::move(pixels)).saveToPNG(picturePath));
    const std::vector<std::uint8_t> picture = engine::FileUtils::instance().getDataFromFile(picturePath);
    // The handler keeps a reference to `picture`, which is declared before the server and
    // therefore destroyed after it.
    testsupport::LocalHttpServer server([&picture](const testsupport::HttpExchange& request) {
        testsupport::HttpReply reply;
        reply.body = std::string(picture.begin(), picture.end());
        if (request.path != "/picture.png") reply.status = 404;
        return reply;
    });
    const fs::path taps = dir.path() / "taps.txt", shot = dir.path() / "shot.png";
    // The tap is over by frame 12 and the screenshot is taken at 29990, just before the end, which
    // leaves nearly the whole run for the download.
    std::ofstream(taps) << tapsRecording({galleryButton("Round picture")}, 30000);

    const GalleryRun run = runGallery(dir, "--replay '" + taps.string() + "' --gallery-server " + server.url("/") +
                                               " --screenshot 29990:'" + shot.string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    // Exactly one request: the picture is neither fetched twice nor preceded by another call.
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].path, "/picture.png");
    const std::vector<std::uint8_t> png = engine::FileUtils::instance().getDataFromFile(shot.string());
    const std::optional<engine::Image> frame = engine::Image::decode(png.data(), png.size());
    ASSERT_TRUE(frame) << run.output;
    // The content's centre at design (360, 610); the circle is 150 pixels round on the 720 x 1000
    // frame, the panel's plain fill behind it (as far left of the centre as the panel reaches).
    const int cx = 360, cy = 492;
    // Image rows count from the top and the frame squeezes 1200 design units into 1000 pixels, so
    // design y 610 becomes (1200 - 610) * 1000 / 1200, about 492. The panel colour is taken 250
    // left of the centre, well outside the circle's 150.
    const engine::Image::Pixel red{220, 30, 30, 255}, panel = frame->pixelAt(cx - 250, cy);
    // These points lie at most 140 from the centre, inside the radius of 150; (-95, 95) is about
    // 134 away.
    for (const auto& [dx, dy] : {std::pair{0, 0}, {140, 0}, {0, -140}, {-95, 95}}) {
        EXPECT_EQ(frame->pixelAt(cx + dx, cy + dy), red) << dx << "," << dy;
    }
    EXPECT_GT(panel.r + panel.g + panel.b, 650) << "a light panel";
    // (130, 130) is about 184 from the centre: outside the circle but inside the square around it,
    // so a picture drawn without the round clip would show red here.
    for (const auto& [dx, dy] : {std::pair{130, 130}, {-130, -130}, {130, -130}}) {
        EXPECT_EQ(frame->pixelAt(cx + dx, cy + dy), panel) << dx << "," << dy;
    }
}

// Over the gallery, whose back key quits: the first Escape closes only the promotion, the next one
// quits. Frames run fast headless, so the key comes long after the picture has arrived.
TEST(GalleryRun, EscapeOverThePromotionClosesOnlyThePromotion) {
    testsupport::TempDir dir;
    const std::string picturePath = (dir.path() / "red.png").string();
    std::vector<std::uint8_t> pixels;
    // At 60 by 100 the picture has the same proportions as the 720 by 1200 design area.
    for (int i = 0; i < 60 * 100; ++i) pixels.insert(pixels.end(), {220, 30, 30, 255});
    ASSERT_TRUE(engine::Image(60, 100, std::move(pixels)).saveToPNG(picturePath));
    const std::vector<std::uint8_t> picture = engine::FileUtils::instance().getDataFromFile(picturePath);
    std::string pictureUrl;
    // The reply has to name the picture's address, which is known only once the server exists. So
    // the handler captures `pictureUrl` by reference and the string is filled in below, before the
    // first run can send a request.
    testsupport::LocalHttpServer server([&](const testsupport::HttpExchange& request) {
        testsupport::HttpReply reply;
        // `rfind` with position 0 tests for a prefix, so the path still matches with a query
        // string behind it.
        if (request.path.rfind("/MiniGame/service/getadfull", 0) == 0) {
            reply.body = R"({"linkmarket":"https://store.example/game","linkimage":")" + pictureUrl + R"(","isforce":0})";
        } else if (request.path == "/promo.png") {
            reply.body = std::string(picture.begin(), picture.end());
        } else {
            reply.status = 404;
        }
        return reply;
    });
    pictureUrl = server.url("/promo.png");

    // The end leaves 100 frames after the first Escape: enough for a second one at 90050 and for a
    // screenshot at 90090.
    constexpr std::uint64_t kEscape = 90000, kEnd = 90100;
    // Builds the same opening tap each time and varies only the Escapes, each pressed for two
    // frames.
    auto recording = [&](std::vector<std::uint64_t> escapes) {
        desktop::InputRecording taps;
        taps.seed = 5;
        const engine::Vec2 at = galleryButton("Promotion");
        taps.events.push_back(desktop::InputEvent::touch(10, engine::TouchPhase::Began, 0, at));
        taps.events.push_back(desktop::InputEvent::touch(12, engine::TouchPhase::Ended, 0, at));
        for (const std::uint64_t frame : escapes) {
            taps.events.push_back(desktop::InputEvent::keyEvent(frame, engine::KeyCode::Back, true));
            taps.events.push_back(desktop::InputEvent::keyEvent(frame + 2, engine::KeyCode::Back, false));
        }
        taps.endFrame = kEnd;
        return desktop::formatInputRecording(taps);
    };
    const fs::path once = dir.path() / "once.txt", twice = dir.path() / "twice.txt";
    const fs::path shown = dir.path() / "shown.png", closed = dir.path() / "closed.png";
    std::ofstream(once) << recording({kEscape});
    std::ofstream(twice) << recording({kEscape, kEscape + 50});
    const std::string promoServer = " --promo-server " + server.url("");

    const GalleryRun run = runGallery(dir, "--replay '" + once.string() + "'" + promoServer + " --screenshot " +
                                               std::to_string(kEscape - 10) + ":'" + shown.string() + "' --screenshot " +
                                               std::to_string(kEnd - 10) + ":'" + closed.string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    // The full frame count proves that the first Escape did not reach the gallery, whose back key
    // would have ended the run.
    EXPECT_EQ(run.report["frames"].GetUint64(), kEnd);
    EXPECT_STREQ(run.report["screen"].GetString(), "GalleryScreen");
    // The red picture fills the frame before the key, and the gallery shows again after it.
    const engine::Image::Pixel red{220, 30, 30, 255};
    // Screenshots were taken 10 frames before the key and 10 before the end. The same pixel near
    // the middle must be exactly red in the first and anything else in the second.
    for (const auto& [path, isRed] : {std::pair{shown, true}, std::pair{closed, false}}) {
        const std::vector<std::uint8_t> png = engine::FileUtils::instance().getDataFromFile(path.string());
        const std::optional<engine::Image> frame = engine::Image::decode(png.data(), png.size());
        ASSERT_TRUE(frame) << path;
        EXPECT_EQ(frame->pixelAt(360, 500) == red, isRed) << path;
    }

    // Replays with the second Escape, 50 frames after the first. By then the promotion is gone, so
    // the key reaches the gallery and the run stops short of 90100.
    const GalleryRun quit = runGallery(dir, "--replay '" + twice.string() + "'" + promoServer);
    ASSERT_EQ(quit.status, 0) << quit.output;
    EXPECT_LT(quit.report["frames"].GetUint64(), kEnd);
}

TEST(GalleryRun, EachPanelButtonOpensItsPanel) {
    struct Case {
        const char* button;
        const char* dialog;
    };
    // Pairs a button's label with the dialog name expected in the report. Several entries share a
    // dialog type, so a name shows which kind opened, not which entry.
    const Case cases[] = {{"Busy indicator", "Progress"},      {"Message", "CommonDialog1"},
                          {"Dialog, one button", "Dialog"},    {"Dialog, two buttons", "Dialog"},
                          {"Exit panel", "ExitDialog"},        {"Downloaded picture", "DownloadPanel"},
                          {"Round picture", "DownloadPanel"}, {"Data request", "DownloadPanel"}};
    // One directory serves every case, so the recording and report are rewritten each time while
    // the data folder carries over.
    testsupport::TempDir dir;
    for (const Case& c : cases) {
        const fs::path taps = dir.path() / "taps.txt";
        // The tap ends at frame 12, leaving 48 frames for the panel to open. No server is passed,
        // so the download entries must put up their panel without waiting for an answer.
        std::ofstream(taps) << tapsRecording({galleryButton(c.button)}, 60);
        const GalleryRun run = runGallery(dir, "--replay '" + taps.string() + "'");
        ASSERT_EQ(run.status, 0) << run.output;
        // Comparing the whole list also fails if a second dialog opened on top of the expected
        // one.
        EXPECT_EQ(names(run.report["dialogs"]), std::vector<std::string>{c.dialog}) << c.button;
    }
}

#endif

}  // namespace
