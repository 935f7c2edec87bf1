#pragma once
#include "framework/BaseScreen.h"

// The first screen: the splash picture for one second, then the application manager replaces it
// by the menu. Every key is ignored, the back key included.
class SplashScreen : public BaseScreen {
public:
    static constexpr float kShowSeconds = 1;

    static SplashScreen* create();

    void onCreateLayer(BaseLayer* layer) override;
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override {}

    void finisSplash();

protected:
    SplashScreen() = default;
};
