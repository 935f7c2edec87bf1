#pragma once
#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/math/Geometry.h"
#include "engine/scene/LayerColor.h"

namespace engine {

// The desktop has no on-screen keyboard, so this stands in for one, so that whatever moves out of
// its way can be seen and tested: an opaque panel of keys 40% of the design height that rises from
// the bottom of the running scene in 0.25 s (and sinks again). While it is up it takes the touches
// on it, as a real keyboard takes the touches on its keys, and the back key, which closes it.
class SimulatedKeyboard {
public:
    static constexpr float kHeightShare = 0.4f;
    static constexpr float kSlideSeconds = 0.25f;
    // Above every dialog.
    static constexpr int kZOrder = 1 << 30;

    // `onBackKey` runs when the back key is released while the keyboard is up.
    explicit SimulatedKeyboard(std::function<void()> onBackKey) : _onBackKey(std::move(onBackKey)) {}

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
    void listenToInput();
    void slideTo(const Rect& rect);

    std::function<void()> _onBackKey;
    RefPtr<LayerColor> _panel;
    bool _shown = false;
};

}  // namespace engine
