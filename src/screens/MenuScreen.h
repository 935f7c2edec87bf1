#pragma once
#include <span>

#include "framework/BaseScreen.h"

namespace engine {
class Sprite;
}

class InfiniteParallaxNode;

// The title screen: space background with galaxies and rocks (standing still here), two space
// objects crossing the screen, falling meteors, the logo, the best score once there is one, and the
// play, share, rate and sound buttons. Shows the banner and plays the menu music. The back key
// ends the app at once.
class MenuScreen : public BaseScreen {
public:
    static MenuScreen* create();
    // Every image the screen shows on its first frame, to decode before it is made.
    static std::span<const int> imagesShown();

    void onCreate() override;
    void onCreateLayer(BaseLayer* layer) override;
    void onLayerCreated() override;
    void onDesTroyLayer() override;
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

    void play();
    void share();
    void rate();
    void sound(engine::Sprite* icon);
    void initElementsBG();

    // The galaxies and rocks while the screen has a layer, else null.
    InfiniteParallaxNode* getBackground() const { return _background; }

protected:
    MenuScreen() = default;

private:
    void addBestScore();
    void addMeteors();

    InfiniteParallaxNode* _background = nullptr;  // a child of the layer; forgotten with it
};
