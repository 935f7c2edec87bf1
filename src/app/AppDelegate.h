#pragma once
#include <functional>

#include "engine/core/Application.h"

class BaseScreen;

// The application object the engine glue reports the app's life events to. It sets up the view and
// the director and hands over to AppManager.
class AppDelegate : public engine::Application {
public:
    AppDelegate();
    // The application's exit: no picture download thread outlives it.
    ~AppDelegate() override;

    // The start-up then opens `make()` instead of the splash (the desktop gallery). Set before launch.
    void setFirstScreen(std::function<BaseScreen*()> make) { _firstScreen = std::move(make); }

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    std::function<BaseScreen*()> _firstScreen;
};
