#pragma once
#include "engine/math/Geometry.h"
#include "framework/BaseDialog.h"

// An empty panel that slides up from below the screen; a caller adds its content and buttons. It
// takes every touch and closes on one that begins and ends outside the area x 15..705, y 303..897,
// or on the back and backspace keys.
class ExitDialog : public BaseDialog {
public:
    static constexpr float kSlideSeconds = 0.5f;
    // The area x 15..705, y 303..897 (edges inside): a touch that begins and ends outside closes it.
    static constexpr engine::Rect kTouchArea{15, 303, 690, 594};
    // Button tags for onClick: leave the current screen, or just close the panel.
    static constexpr int kTagFinish = 1, kTagClose = 2;

    // Autoreleased, or null when it cannot be built.
    static ExitDialog* create();
    bool init() override;

    // Opens it with the dimming and slides it up in 0.5 s.
    void show() override;
    // Closes it without the dismiss call-back.
    void dismiss() override;
    // For buttons a caller adds: the click, then by tag close and finish the current screen, or close.
    void onClick(engine::Ref* sender);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

protected:
    ExitDialog() = default;

private:
    // The current touch began outside the panel area.
    bool _touchOutside = false;
};
