#include "app/AppDelegate.h"

#include "app/AppManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"
#include "engine/platform/TemporaryFiles.h"
#include "loading/ManagerImageLoader.h"

namespace {
constexpr float kDesktopFrameWidth = 720;
constexpr float kDesktopFrameHeight = 1000;
constexpr float kDesktopFrameZoom = 0.6f;
constexpr float kFrameInterval = 1.0f / 60;
}  // namespace

AppDelegate::AppDelegate() { engine::log("main: AppDelegate, the application entry point"); }

AppDelegate::~AppDelegate() {
    if (ManagerImageLoader::instance) ManagerImageLoader::instance->destroy();
}

void AppDelegate::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    engine::View::setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
    // A run killed in the middle of writing a cache file left its temporary; nothing else will.
    engine::TemporaryFiles::removeStale(engine::FileUtils::instance().getWritablePath());
    // On a phone the Java side has made the view; the desktop host makes one only for --window.
    if (!engine::View::getInstance()) {
        engine::View* view = engine::View::create("Gnatwing");
        view->setFrameSize({kDesktopFrameWidth, kDesktopFrameHeight});
        view->setFrameZoomFactor(kDesktopFrameZoom);
    }
    // The design space is fixed at 720 x 1200 and stretched per axis by the director itself.
    engine::Director* director = engine::Director::getInstance();
    director->setAnimationInterval(kFrameInterval);
    AppManager* app = AppManager::getInstance();
    director->runWithScene(app);
    app->setViewScale(director->getScaleX(), director->getScaleY());
    if (_firstScreen) {
        app->startApp(_firstScreen);
    } else {
        app->startApp();
    }
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    stopAnimation();
    // The system may end a background app without warning.
    engine::Settings::instance().flush();
}

void AppDelegate::applicationWillEnterForeground() { startAnimation(); }
