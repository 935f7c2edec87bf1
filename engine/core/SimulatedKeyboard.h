#pragma once
#include "engine/base/RefPtr.h"
#include "engine/math/Geometry.h"
#include "engine/scene/LayerColor.h"

namespace engine {

// The desktop has no on-screen keyboard, so this stands in for one, so that whatever moves out of
// its way can be seen and tested: a translucent panel 40% of the design height that rises from
// the bottom of the running scene in 0.25 s (and sinks again), swallowing touches on it while it
// is up, as a real keyboard takes the touches on its keys.
class SimulatedKeyboard {
public:
    static constexpr float kHeightShare = 0.4f;
    static constexpr float kSlideSeconds = 0.25f;
    // Above every dialog.
    static constexpr int kZOrder = 1 << 30;

    // Where the keyboard rests when up and when down, in design space.
    static Rect shownRect();
    static Rect hiddenRect();

    void show();
    void hide();
    bool isShown() const { return _shown; }
    // The panel; null before the first show.
    LayerColor* getPanel() const { return _panel.get(); }

private:
    void makePanel();
    void listenToTouches();
    void slideTo(const Rect& rect);

    RefPtr<LayerColor> _panel;
    bool _shown = false;
};

}  // namespace engine
