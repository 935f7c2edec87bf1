#pragma once
#include <cstdint>
#include <functional>

#include "engine/base/RefVector.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/BaseDialog.h"

namespace engine {
class Sprite;
}

// The modal busy indicator: darkens the whole screen and spins a wheel in the middle until hidden,
// or for at most 30 s. Driven by the static show() and hide(). Main thread only.
class Progress : public BaseDialog {
public:
    static constexpr std::int64_t kTimeoutMillis = 30000;
    static constexpr float kWheelScale = 4.7f / 6;
    static constexpr float kFrameSeconds = 0.04f;
    static constexpr float kCheckSeconds = 0.1f;
    static constexpr int kFrameCount = 9;
    static constexpr float kFrameSide = 120;

    // The indicator on screen, or null.
    static Progress* mInstance;
    static bool isShowing;

    // Opens the indicator, or restarts the time-out of the one showing. The argument is not used.
    static void show(bool unused);
    // Closes the indicator, if any.
    static void hide();
    // Autoreleased, or null when it cannot be built.
    static Progress* create();

    // Where the time-out reads the time; empty restores Util::systemCurrentMilisecond. For tests.
    static void setClock(std::function<std::int64_t()> clock);

    bool init() override;
    void update(float dt) override;
    void onExit() override;

    engine::Sprite* getSpinner() const { return _spinner; }
    const engine::RefVector<engine::SpriteFrame>& getFrames() const { return _frames; }

protected:
    Progress() = default;
    ~Progress() override;

private:
    static std::int64_t now();
    // After each pass of the nine frames: a quarter turn, with the aspect correction following it.
    void endAnimation();

    float _scaleX = 0;
    float _scaleY = 0;
    engine::RefVector<engine::SpriteFrame> _frames;
    engine::Sprite* _spinner = nullptr;  // a child of this dialog
    std::int64_t _startTime = 0;
};
