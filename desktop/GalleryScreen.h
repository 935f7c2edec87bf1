#pragma once
#include "engine/math/Vec2.h"
#include "framework/BaseScreen.h"

namespace desktop {

// The desktop's screen of framework widgets that the game itself never shows: one button per
// gallery entry, in two columns, and a line under them that says how to leave. The back key ends
// the app at once, as on the menu.
class GalleryScreen : public BaseScreen {
public:
    static constexpr const char* kTitle = "Widget gallery";
    static constexpr const char* kHintName = "GalleryHint";

    static GalleryScreen* create();

    void onCreateLayer(BaseLayer* layer) override;
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

    // Where the button of entry `index` of `count` sits, in design units (where to tap it).
    static engine::Vec2 buttonPosition(int index, int count);

protected:
    GalleryScreen() = default;
};

}  // namespace desktop
