// Draws the splash, the menu and the pause dialog through the offscreen backend on a short and on a
// tall frame, and checks that each part shows inside the frame: hiding it changes most of its box.
// Set GW_MENU_SHOTS to a directory to keep the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Settings.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "menus/MenuFixture.h"
#include "screens/PauseDialog.h"
#include "ui/MenuItemLabelEx.h"

namespace {

struct FrameCase {
    const char* name;
    engine::Size frame;
    friend void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }
};

// A node's box in design space.
engine::Rect worldBox(const engine::Node* node) {
    // The four corners go through the node's full transform, so its own scale and those of its
    // parents count, and the smallest and largest results give an upright box even for a rotated
    // node. The limits start at -1e9 and 1e9 so that the first corner replaces them.
    const engine::Size size = node->getContentSize();
    const engine::AffineTransform toWorld = node->getNodeToWorldTransform();
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const engine::Vec2 corner : {engine::Vec2(0, 0), engine::Vec2(size.width, 0), engine::Vec2(0, size.height),
                                      engine::Vec2(size.width, size.height)}) {
        const engine::Vec2 p = toWorld.apply(corner);
        minX = std::min(minX, p.x), minY = std::min(minY, p.y), maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

class MenuScreenshotTest : public menutest::MenuTest, public testing::WithParamInterface<FrameCase> {
protected:
    void SetUp() override {
        director().setFrameSize(GetParam().frame);
        // The offscreen target has the size of the frame, so the design-to-frame scales of the
        // director lead straight to pixel positions in the pictures read back.
        renderer = engine::SdlRenderer::createOffscreen(GetParam().frame);
        ASSERT_TRUE(renderer);
        setRenderer(renderer.get());
    }
    // The harness is given a bare pointer while this fixture owns the renderer. It is detached
    // here because the member is destroyed before the base class.
    void TearDown() override { setRenderer(nullptr); }

    // One more frame, kept as `name` when GW_MENU_SHOTS is set.
    engine::Image shoot(const std::string& name = "") {
        // A frame has to be drawn before it can be read. With the director paused this step
        // redraws the scene without moving it, so two shots differ just by what the test changed
        // in between.
        step();
        std::optional<engine::Image> frame = renderer->readFrame();
        EXPECT_TRUE(frame);
        if (!frame) return engine::Image();
        const char* dir = std::getenv("GW_MENU_SHOTS");
        if (dir && !name.empty()) frame->saveToPNG(std::string(dir) + "/" + name + "_" + GetParam().name + ".png");
        return std::move(*frame);
    }

    // The share of pixels in a design-space box that differ between two frames.
    double changedShare(const engine::Image& a, const engine::Image& b, const engine::Rect& box) const {
        const float sx = director().getScaleX(), sy = director().getScaleY();
        const int x0 = std::max(0, static_cast<int>(box.origin.x * sx));
        const int x1 = std::min(a.getWidth(), static_cast<int>((box.origin.x + box.size.width) * sx));
        // Design y points up and image y down, so the top edge of the box gives the first row. On
        // the 720 x 1000 frame a box at (260, 500) of 200 x 200 covers columns 260 to 459 and rows
        // from 500 x 0.8333 = 416 up to, but not including, 700 x 0.8333 = 583. The limits are
        // clamped to the image.
        const int y0 = std::max(0, static_cast<int>((1200 - box.origin.y - box.size.height) * sy));
        const int y1 = std::min(a.getHeight(), static_cast<int>((1200 - box.origin.y) * sy));
        int changed = 0, total = 0;
        for (int y = y0; y < y1; y += 2) {
            for (int x = x0; x < x1; x += 2) {
                const engine::Image::Pixel p = a.pixelAt(x, y), q = b.pixelAt(x, y);
                // A pixel counts as changed when its channel differences add up to more than 24: 8
                // + 8 + 8 does not count, 9 + 8 + 8 does. Sampling every second row and column
                // reads about a quarter of the box.
                changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24;
                ++total;
            }
        }
        // A box wholly outside the image has no samples and gives 0, which fails the caller's
        // check for a minimum share.
        return total ? static_cast<double>(changed) / total : 0;
    }

    double brightness(const engine::Image& image, const engine::Rect& box) const {
        const float sx = director().getScaleX(), sy = director().getScaleY();
        double sum = 0;
        int count = 0;
        // Unlike changedShare(), this does not clamp to the image, so the box passed in must lie
        // inside the screen.
        for (int y = static_cast<int>((1200 - box.origin.y - box.size.height) * sy); y < (1200 - box.origin.y) * sy; y += 2) {
            for (int x = static_cast<int>(box.origin.x * sx); x < (box.origin.x + box.size.width) * sx; x += 2) {
                const engine::Image::Pixel p = image.pixelAt(x, y);
                sum += p.r + p.g + p.b;
                ++count;
            }
        }
        return count ? sum / count : 0;
    }

    // The node lies inside the screen and most of its box is its own picture, not what is behind.
    void expectShownInFull(engine::Node* node, const engine::Image& with, double minShare, const char* what) {
        SCOPED_TRACE(what);
        const engine::Rect box = worldBox(node);
        EXPECT_GE(box.origin.x, 0);
        EXPECT_GE(box.origin.y, 0);
        EXPECT_LE(box.origin.x + box.size.width, 720);
        EXPECT_LE(box.origin.y + box.size.height, 1200);
        // Hides the node for one unnamed shot, which is not saved, and shows it again at once, so
        // that the next node can be compared with the same full picture. A node covered by
        // another, or not drawn, changes too few pixels to reach minShare.
        node->setVisible(false);
        const engine::Image without = shoot();
        node->setVisible(true);
        EXPECT_GT(changedShare(with, without, box), minShare);
    }

    void expectMenuArtShown(const engine::Image& menu) {
        expectShownInFull(menutest::spriteShowing(currentLayer(), 71), menu, 0.4, "logo");
        engine::Menu* buttons = menutest::childrenOf<engine::Menu>(currentLayer()).front();
        for (MenuItemLabelEx* button : menutest::childrenOf<MenuItemLabelEx>(buttons)) {
            expectShownInFull(button, menu, 0.6, "button");
        }
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
};

TEST_P(MenuScreenshotTest, SplashFillsTheFrame) {
    app->startApp();
    step(9);
    director().pause();  // nothing moves between the frames compared
    const engine::Image splash = shoot("splash");
    expectShownInFull(menutest::spriteShowing(currentLayer(), 18), splash, 0.9, "splash picture");
}

TEST_P(MenuScreenshotTest, MenuShowsLogoBestScoreAndButtons) {
    engine::Settings::instance().setIntegerForKey("key_save_hscore", 120);
    app->startApp();
    step(119);
    director().pause();
    const engine::Image menu = shoot("menu");
    std::vector<engine::Label*> labels = menutest::childrenOf<engine::Label>(currentLayer());
    ASSERT_EQ(labels.size(), 2u);
    // Letters fill a small part of a label's box, hence a much lower share than for the buttons.
    for (engine::Label* label : labels) expectShownInFull(label, menu, 0.15, label->getString().c_str());
    expectMenuArtShown(menu);
}

TEST_P(MenuScreenshotTest, FirstLaunchMenuShowsLogoAndButtons) {
    app->startApp();
    step(119);
    director().pause();
    const engine::Image menu = shoot("menu_first");
    EXPECT_TRUE(menutest::childrenOf<engine::Label>(currentLayer()).empty());
    expectMenuArtShown(menu);
}

TEST_P(MenuScreenshotTest, PauseDialogDimsTheRunAndShowsItsPanel) {
    app->startApp();
    step(63);
    auto* play = menutest::StandInPlayScreen::create();
    app->switchScreen(play);
    // A backdrop gives the corner measured below some brightness of its own; on a black screen the
    // ratio would be 0 / 0.
    play->getLayer()->addChild(createSpriteAt(21, {360, 600}, false));
    app->getPhysicsWorld()->setSpeed(0);
    director().pause();
    // Taken after the pause and before the dialog exists, so the dialog is the one difference
    // between the two pictures.
    const engine::Image before = shoot();
    PauseDialog* dialog = PauseDialog::create();
    dialog->show();
    const engine::Image paused = shoot("pause");

    engine::Node* panel = menutest::childrenOf<engine::Sprite>(dialog).front();
    expectShownInFull(panel, paused, 0.8, "panel");
    for (MenuItemLabelEx* button : menutest::childrenOf<MenuItemLabelEx>(menutest::childrenOf<engine::Menu>(panel).front())) {
        expectShownInFull(button, paused, 0.5, "button");
    }
    // Outside the panel the run shows through, dimmed to 80 %.
    const engine::Rect corner{20, 20, 200, 200};
    EXPECT_NEAR(brightness(paused, corner) / brightness(before, corner), 0.8, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Frames, MenuScreenshotTest,
                         testing::Values(FrameCase{"720x1000", {720, 1000}}, FrameCase{"1080x2340", {1080, 2340}}),
                         [](const testing::TestParamInfo<FrameCase>& info) {
                             return info.param.frame.width > 720 ? std::string("Tall") : std::string("Short");
                         });

}  // namespace
