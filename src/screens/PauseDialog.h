#pragma once
#include "framework/BaseDialog.h"

namespace engine {
class Sprite;
}

// The panel over the paused play screen (which has set the physics speed to 0 and paused the
// director before showing it): "PAUSE", a close button that resumes the run, a back button that
// abandons it for a new menu, and the sound button. Cancellable: the back key closes the panel
// only, and the run stays paused until the panel is shown again and closed with its button.
class PauseDialog : public BaseDialog {
public:
    // The last panel built, while it exists; quit() dismisses it.
    static PauseDialog* mInstance;

    // Autoreleased, or null when it cannot be built.
    static PauseDialog* create();
    bool init() override;

    // The close button: the run goes on from where it stopped.
    void resumeGame();
    void quit();
    void sound(engine::Sprite* icon);

    int getPanelWidth() const { return _width; }
    int getPanelHeight() const { return _height; }

protected:
    PauseDialog() = default;
    ~PauseDialog() override;

private:
    static void runGameAgain();

    int _width = 0;
    int _height = 0;
};
