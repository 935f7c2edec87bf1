#pragma once
// Scene-test fixture for the splash, the menu and the pause dialog: AppManager runs as the scene,
// with the game's resource tables and a fixed seed.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "app/AppManager.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/HandOut.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/ui/MenuItem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "framework/BaseLayer.h"
#include "framework/BaseScreen.h"
#include "resources/MySprite.h"
#include "resources/Res.h"
#include "support/GameHarness.h"

namespace menutest {

constexpr std::uint64_t kSeed = 20240611;

// The children of `parent` of kind T, in drawing (and, at one z-order, arrival) order.
template <typename T>
std::vector<T*> childrenOf(engine::Node* parent) {
    parent->sortAllChildren();
    std::vector<T*> found;
    for (engine::Node* child : parent->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    }
    return found;
}

// The sprite child of `parent` that shows image `imageId`, or null.
inline engine::Sprite* spriteShowing(engine::Node* parent, int imageId) {
    for (engine::Sprite* sprite : childrenOf<engine::Sprite>(parent)) {
        if (sprite->getTexture() && sprite->getTexture() == MySprite::getTexttureCacle(imageId)) return sprite;
    }
    return nullptr;
}

inline bool shows(engine::Sprite* sprite, int imageId) {
    return sprite->getTexture() != nullptr && sprite->getTexture() == MySprite::getTexttureCacle(imageId);
}

// Where a node's anchor is in design space (where a finger taps it).
inline engine::Vec2 worldPosition(const engine::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

// Stands in for the play screen: something moving on engine actions, and the back key ignored.
class StandInPlayScreen : public BaseScreen {
public:
    static StandInPlayScreen* create() { return engine::handOut(new (std::nothrow) StandInPlayScreen()); }
    void onCreateLayer(BaseLayer* layer) override {
        mover = engine::Node::create();
        layer->addChild(mover);
        mover->runAction(engine::RepeatForever::create(engine::MoveBy::create(1, {60, 0})));
    }
    void onKeyReleased(engine::KeyCode, engine::Event*) override {}

    engine::Node* mover = nullptr;
};

class MenuTest : public testsupport::DirectorTest {
protected:
    MenuTest() {
        engine::setRandomSeed(kSeed);
        app = AppManager::getInstance();
        runScene(app);
    }
    // Screens and dialogs are released while the scene exits: do it while the fixture is alive.
    ~MenuTest() override { director().reset(); }

    // The tables and pack without the start-up's splash.
    void loadResources() { Res::getInstance()->initRes(0); }

    BaseScreen* current() const { return app->getCurrentScreen(); }
    BaseLayer* currentLayer() const { return current() ? current()->getLayer() : nullptr; }

    // How many sound effects were started while `action` ran (effect handles count up by one).
    static int effectsStartedDuring(const std::function<void()>& action) {
        engine::AudioEngine& audio = engine::AudioEngine::getInstance();
        const std::string probe = "sound/click2.mp3";
        const unsigned before = audio.playEffect(probe);
        action();
        const unsigned after = audio.playEffect(probe);
        EXPECT_NE(before, 0u) << "the probe effect must play";
        return static_cast<int>(after - before) - 1;
    }

    AppManager* app = nullptr;
};

}  // namespace menutest
