#pragma once
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class Sprite;
class Touch;
}  // namespace engine

// A house ad: the promoted game's full-screen picture slides up over the scene with a download
// and a close button. A tap opens the store link (GameHelper::openWeb) and removes the layer;
// a tap on the close button only removes it, unless the force flag is 1. Taps are ignored
// until the slide-in has finished. The back key only removes it, before the scene under it hears
// the key. Main thread only.
class AdvGameLayer : public engine::Layer {
public:
    // Autoreleased; null when the picture cannot be loaded.
    static AdvGameLayer* create(const std::string& imagePath, const std::string& link, int force, bool closeOnTop);

    // The close button's side from a draw of 0-10: 60 for 4 or less, else 660.
    static float closeButtonX(int draw);

    static constexpr float kSlideSeconds = 0.5f;
    // A touch that ends farther than this from where it began is neither a close nor an open.
    static constexpr float kTapSlop = 20;
    // Half the side of the square around the close button that counts as a tap on it.
    static constexpr float kCloseReach = 40;

    bool isReady() const { return _ready; }
    engine::Sprite* picture() const { return _picture; }
    engine::Sprite* closeButton() const { return _closeButton; }
    engine::Sprite* downloadButton() const { return _downloadButton; }
    engine::Sprite* pressedDownloadButton() const { return _pressedDownloadButton; }

    void onEnter() override;
    void onExit() override;

    // The touch listener's handlers; every touch is taken.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch*, engine::Event*) {}

private:
    AdvGameLayer() = default;
    bool init(const std::string& imagePath, const std::string& link, int force, bool closeOnTop);
    bool addPicture();
    void addButtons();
    void slideIn();
    void registerInput();
    void unRegisterInput();

    void showPressedIfOnDownload(const engine::Vec2& point);
    bool isOnCloseButton(const engine::Vec2& point) const;
    void openLinkAndClose();
    void close();

    std::string _imagePath;
    std::string _link;
    int _force = 0;
    bool _ready = false;
    bool _closeOnTop = false;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;  // while registered
    engine::RefPtr<engine::EventListenerKeyboard> _backKeyListener;    // while registered
    // Children of the layer: they live as long as it does.
    engine::Sprite* _picture = nullptr;
    engine::Sprite* _closeButton = nullptr;
    engine::Sprite* _downloadButton = nullptr;
    engine::Sprite* _pressedDownloadButton = nullptr;
    engine::Vec2 _touchStart;
};
