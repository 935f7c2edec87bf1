#pragma once
#include <string>

#include "engine/base/RefVector.h"
#include "engine/scene/Node.h"

namespace engine {
class Scene;
}

// A short message in a dark rounded box near the bottom of the screen: it fades in for 0.3 s,
// stays `duration` seconds and fades out for 0.3 s. Messages asked for while one shows wait in a
// queue and follow one after the other. Main thread only.
class Toast : public engine::Node {
public:
    static constexpr float kFontSize = 26;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kMaxSingleLineWidth = 620;
    static constexpr float kWrappedWidth = 640;
    static constexpr float kOneLineHeight = 50;
    static constexpr int kZOrder = 10000;

    // A toast is on screen.
    static bool mIsShowing;
    // Toasts waiting for the one on screen, oldest first; the list keeps them alive. Made on first
    // use and never released, so nothing is left to destroy after the engine has gone.
    static engine::RefVector<Toast>& mListWait4Show();

    // Shows the message on `scene` now, or after the toasts before it.
    static void show(engine::Scene* scene, const std::string& text, float duration);
    // Autoreleased and not yet shown.
    static Toast* create(engine::Scene* scene, const std::string& text, float duration);

    void show();
    // Takes this toast off its scene and starts the next one waiting.
    void endShow();

    const std::string& getText() const { return _text; }
    float getDuration() const { return _duration; }

protected:
    Toast() = default;

private:
    // Not owned: the scene a toast is shown on outlives it (the application manager is never released).
    engine::Scene* _scene = nullptr;
    std::string _text;
    float _duration = 0;
};
