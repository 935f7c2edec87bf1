// A real window on a private X server, resized and clicked with xdotool as a player would: the
// frame keeps its aspect (a circle stays round) between bars, and a click lands where it is shown.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/core/View.h"
#include "engine/host/HostApp.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameHarness.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/window/WindowScript.h"
#include "tests/window/XWindow.h"

namespace {

using engine::Vec2;
using windowtest::Geometry;
using windowtest::Shot;

constexpr const char* kTitle = "Round";
// A 720 x 1200 frame, the design's own shape, so the design's circle is round in the frame too.
constexpr engine::Size kFrame{720, 1200};
constexpr Vec2 kCircleCentre{240, 800};
constexpr float kCircleRadius = 100;

// A red circle on navy, and every touch's start.
class CircleApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::View* view = engine::View::create(kTitle);
        view->setFrameSize(kFrame);
        view->setFrameZoomFactor(0.5f);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create({0, 0, 96, 255}));
        engine::DrawNode* circle = engine::DrawNode::create();
        circle->drawDot(kCircleCentre, kCircleRadius, {1, 0, 0, 1});
        scene->addChild(circle);
        auto* touches = engine::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
            began.push_back(touch->getLocation());
            return true;
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(touches, 1);
        engine::Director::getInstance()->runWithScene(scene);
        return true;
    }
    std::vector<Vec2> began;
};

// The bounding box of the pixels that pass `test`, or empty.
struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    Vec2 centre() const { return {(left + right + 1) / 2.0f, (top + bottom + 1) / 2.0f}; }
};

template <typename Test>
std::optional<Box> boxOf(const Shot& shot, Test test) {
    std::optional<Box> box;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            if (!test(shot.at(x, y))) continue;
            if (!box) box = Box{x, y, x, y};
            box->left = std::min(box->left, x);
            box->right = std::max(box->right, x);
            box->top = std::min(box->top, y);
            box->bottom = std::max(box->bottom, y);
        }
    }
    return box;
}

bool isCircle(const std::uint8_t* rgb) { return rgb[0] > 128 && rgb[2] < 64; }
bool isFrame(const std::uint8_t* rgb) { return rgb[0] > 16 || rgb[1] > 16 || rgb[2] > 16; }

// What one window size should show and what it showed.
struct Seen {
    Seen(int w, int h) : width(w), height(h) {}
    int width, height;
    // Expected: the frame as large as fits, centred; the circle at its place in it.
    float scale() const { return std::min(width / kFrame.width, height / kFrame.height); }
    Vec2 frameOrigin() const { return {(width - kFrame.width * scale()) / 2, (height - kFrame.height * scale()) / 2}; }
    Vec2 windowPointOf(const Vec2& design) const {
        return frameOrigin() + Vec2(design.x, kFrame.height - design.y) * scale();
    }
    std::optional<Box> frame, circle;
    std::size_t touchesBefore = 0;
    std::optional<Vec2> tapLanded;
    bool barTapIgnored = false;
};

std::string xdotool(const std::string& arguments) { return "xdotool " + arguments + " >/dev/null 2>&1"; }

class FrameInWindowTest : public testsupport::DirectorTest {
protected:
    testsupport::VirtualDisplay display;
};

TEST_F(FrameInWindowTest, AResizedWindowKeepsTheCircleRoundAndClicksLandOnIt) {
    ASSERT_TRUE(display.isRunning()) << "Xvfb did not start";
    CircleApp app;
    windowtest::XWindow window(kTitle);
    windowtest::WindowScript script;
    std::vector<Seen> seen{Seen(800, 500), Seen(300, 700)};
    script.then("the window opens", [&] { return window.isFound(); }, [] {});
    for (Seen& size : seen) {
        const std::string name = std::to_string(size.width) + " x " + std::to_string(size.height);
        script.then("resize to " + name, [] { return true; }, [&] {
            testsupport::runCommand(xdotool("windowsize " + std::to_string(window.id()) + " " + std::to_string(size.width) +
                                            " " + std::to_string(size.height)));
        });
        auto settled = std::make_shared<int>(0);
        script.then("the window is " + name, [&, settled] {
            const std::optional<Geometry> now = window.geometry();
            *settled = now && now->width == size.width && now->height == size.height ? *settled + 1 : 0;
            return *settled > 10;  // a few frames drawn at the new size
        }, [&] {
            const std::optional<Shot> shot = window.shot();
            ASSERT_TRUE(shot);
            size.frame = boxOf(*shot, isFrame);
            size.circle = boxOf(*shot, isCircle);
            size.touchesBefore = app.began.size();
            const Vec2 at = size.windowPointOf(kCircleCentre);
            testsupport::runCommand(xdotool("mousemove --window " + std::to_string(window.id()) + " " +
                                            std::to_string(std::lround(at.x)) + " " + std::to_string(std::lround(at.y)) +
                                            " click 1"));
        });
        script.then("the click on the circle lands", [&] { return app.began.size() > size.touchesBefore; }, [&] {
            size.tapLanded = app.began.back();
            // In the middle of a bar: the right one of a wide window, the lower one of a tall one.
            const Vec2 bar = size.width > size.height ? Vec2(size.width - size.frameOrigin().x / 2, size.height / 2.0f)
                                                      : Vec2(size.width / 2.0f, size.height - size.frameOrigin().y / 2);
            testsupport::runCommand(xdotool("mousemove --window " + std::to_string(window.id()) + " " +
                                            std::to_string(std::lround(bar.x)) + " " + std::to_string(std::lround(bar.y)) +
                                            " click 1"));
        }, 120);
        script.after(30, "a click in a bar is no touch", [&] { size.barTapIgnored = app.began.size() == size.touchesBefore + 1; });
    }

    engine::HostApp host(app, {.headless = false, .frameSize = std::nullopt, .maxFrames = 3000, .fixedStep = true});
    host.addFrameObserver(&script);
    int exitCode = -1;
    host.run([&exitCode](int code) { exitCode = code; });
    ASSERT_EQ(exitCode, 0) << "no window: " << display.name();
    ASSERT_TRUE(script.finished());

    for (const Seen& size : seen) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        ASSERT_TRUE(size.frame && size.circle);
        const float diameter = 2 * kCircleRadius * size.scale();
        // The frame as large as fits at its own aspect, with bars on two sides.
        EXPECT_NEAR(size.frame->width(), kFrame.width * size.scale(), 2);
        EXPECT_NEAR(size.frame->height(), kFrame.height * size.scale(), 2);
        EXPECT_NEAR(size.frame->left, size.frameOrigin().x, 1.5);
        EXPECT_NEAR(size.frame->top, size.frameOrigin().y, 1.5);
        // The circle is round, of its size, at its place.
        EXPECT_NEAR(size.circle->width(), size.circle->height(), 2);
        EXPECT_NEAR(size.circle->height(), diameter, 3);
        const Vec2 centre = size.windowPointOf(kCircleCentre);
        EXPECT_NEAR(size.circle->centre().x, centre.x, 2);
        EXPECT_NEAR(size.circle->centre().y, centre.y, 2);
        // The click on it landed there in design space (a window pixel is 1 / scale design units).
        ASSERT_TRUE(size.tapLanded);
        EXPECT_NEAR(size.tapLanded->x, kCircleCentre.x, 1.5f / size.scale());
        EXPECT_NEAR(size.tapLanded->y, kCircleCentre.y, 1.5f / size.scale());
        EXPECT_TRUE(size.barTapIgnored);
    }
}

}  // namespace
