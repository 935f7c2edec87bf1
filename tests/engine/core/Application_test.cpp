/*
 * Checks that a constructed Application is what getInstance() returns until it is destroyed, and
 * that stopAnimation() and startAnimation() switch isAnimating(), which is true from the start.
 */
#include "engine/core/Application.h"

#include <gtest/gtest.h>

namespace {

class IdleApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
};

TEST(Application, IsTheLiveInstanceAndControlsTheFrameLoop) {
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
    {
        IdleApp app;
        EXPECT_EQ(engine::Application::getInstance(), &app);
        EXPECT_TRUE(app.isAnimating());
        app.stopAnimation();
        EXPECT_FALSE(app.isAnimating());
        app.startAnimation();
        EXPECT_TRUE(app.isAnimating());
    }
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
}

}  // namespace
