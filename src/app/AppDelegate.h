#pragma once
#include "engine/platform/Application.h"

// The application object the engine glue reports the app's life events to. It sets up the view and
// the director and hands over to AppManager.
class AppDelegate : public engine::Application {
public:
    AppDelegate();
    // The application's exit: no picture download thread outlives it.
    ~AppDelegate() override;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
