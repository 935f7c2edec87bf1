/*
 * Runs a HostApp headless around a tiny application and checks how many frames it runs, what exit
 * code it hands back and what it leaves behind. TestApp supplies the launch and the scene.
 * Recorder sits in the frame loop as an observer and keeps what it was told, so the expectations
 * can be read off after run() returns. Both work through the director singleton, which the host
 * drives as well.
 */
#include "engine/host/HostApp.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Director;
using engine::Size;

// Makes a view like the game does (unless the host made one) and runs a green scene.
class TestApp : public engine::Application {
public:
    bool launches = true;
    bool foundView = false;
    // Sets foundView so a test can tell who made the view: with no frameSize in the options the
    // 720 x 1000 comes from here, otherwise the host's view is there already and keeps its size.
    // The scene is set up even when launches is false, so a refused launch differs by the returned
    // value alone.
    bool applicationDidFinishLaunching() override {
        foundView = engine::View::getInstance() != nullptr;
        if (!foundView) engine::View::create("Test")->setFrameSize({720, 1000});
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create({0, 255, 0, 255}));
        Director::getInstance()->runWithScene(scene);
        return launches;
    }
};

// Records what the loop tells it; asks for the pixels of one frame; can end the run.
class Recorder : public engine::FrameObserver {
public:
    // Frames are counted from 1, so the default 0 in either field matches no frame: no pixels, no
    // early end.
    std::uint64_t pixelFrame = 0;
    std::uint64_t endAfter = 0;
    std::vector<std::uint64_t> before, after;
    std::vector<bool> drawn;
    Size shotSize;

    void beforeFrame(std::uint64_t frame) override { before.push_back(frame); }
    bool wantsPixels(std::uint64_t frame) const override { return frame == pixelFrame; }
    void afterFrame(std::uint64_t frame, double milliseconds, engine::Renderer* renderer) override {
        EXPECT_GE(milliseconds, 0);
        after.push_back(frame);
        drawn.push_back(renderer != nullptr);
        if (renderer) {
            const auto image = renderer->readFrame();
            // A failed ASSERT returns from afterFrame at once and so skips the end() below; the
            // run then stops at maxFrames.
            ASSERT_TRUE(image);
            shotSize = Size(static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight()));
            EXPECT_EQ(image->pixelAt(3, 3), (engine::Image::Pixel{0, 255, 0, 255}));
        }
        if (frame == endAfter) Director::getInstance()->end();
    }
};

class HostAppTest : public testsupport::DirectorTest {};

// The exit code the run finished with, or -1 when it had not finished by the time run() returned
// (a native run always has).
int runToTheEnd(engine::HostApp& host) {
    int exitCode = -1;
    int calls = 0;
    host.run([&](int code) {
        exitCode = code;
        ++calls;
    });
    EXPECT_LE(calls, 1);
    return exitCode;
}

TEST_F(HostAppTest, HeadlessRunsTheFramesAndDrawsOnlyTheOnesWanted) {
    TestApp app;
    Recorder recorder;
    recorder.pixelFrame = 3;
    {
        // The host has a scope of its own because the last checks need it destroyed. The recorder
        // is declared outside, so the pointer registered here outlives the host.
        engine::HostApp host(app, {.headless = true, .frameSize = std::nullopt, .maxFrames = 5});
        host.addFrameObserver(&recorder);
        EXPECT_EQ(runToTheEnd(host), 0);
        EXPECT_EQ(host.getFramesRun(), 5u);
        EXPECT_EQ(Director::getInstance()->getTotalFrames(), 5u);
    }
    EXPECT_FALSE(app.foundView);
    EXPECT_EQ(recorder.before, (std::vector<std::uint64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(recorder.after, recorder.before);
    EXPECT_EQ(recorder.drawn, (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(recorder.shotSize, Size(720, 1000));  // the application's frame
    // Tearing down reset the director and forgot the view.
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_EQ(engine::View::getInstance(), nullptr);
}

TEST_F(HostAppTest, TheHostsFrameSizeWinsAndTheDirectorCanEndTheRun) {
    TestApp app;
    Recorder recorder;
    recorder.pixelFrame = 2;
    recorder.endAfter = 2;
    // maxFrames is far above endAfter, so a count of 2 can come only from end(); the frame that
    // called it is still counted.
    engine::HostApp host(app, {.headless = true, .frameSize = Size(360, 500), .maxFrames = 100});
    host.addFrameObserver(&recorder);
    EXPECT_EQ(runToTheEnd(host), 0);
    EXPECT_TRUE(app.foundView);
    EXPECT_EQ(host.getFramesRun(), 2u);
    EXPECT_EQ(recorder.shotSize, Size(360, 500));
    EXPECT_EQ(Director::getInstance()->getFrameSize(), Size(360, 500));
}

TEST_F(HostAppTest, AnApplicationThatDoesNotLaunchEndsTheRun) {
    TestApp app;
    app.launches = false;
    engine::HostApp host(app, {.headless = true, .frameSize = std::nullopt, .maxFrames = 5});
    EXPECT_EQ(runToTheEnd(host), 1);
    EXPECT_EQ(host.getFramesRun(), 0u);
    EXPECT_TRUE(log.contains("did not finish launching"));
}

}  // namespace
