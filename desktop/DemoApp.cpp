/*
 * Brings up the demonstration: makes a view only when none exists yet, so one made beforehand
 * keeps its size and zoom, then sets the frame interval and starts the first scene.
 */
#include "desktop/DemoApp.h"

#include "desktop/DemoScene.h"
#include "engine/core/Director.h"
#include "engine/platform/View.h"

namespace desktop {

bool DemoApp::applicationDidFinishLaunching() {
    if (!engine::View::getInstance()) {
        engine::View* view = engine::View::create("Gnatwing");
        view->setFrameSize({720, 1000});
        view->setFrameZoomFactor(0.6f);
    }
    engine::Director* director = engine::Director::getInstance();
    director->setAnimationInterval(1.0f / 60);
    director->runWithScene(DemoScene::create());
    return true;
}

std::unique_ptr<HostedApp> makeHostedApp() { return std::make_unique<DemoApp>(); }

}  // namespace desktop
