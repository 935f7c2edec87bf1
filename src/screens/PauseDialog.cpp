/*
 * Builds the pause panel and undoes the pause when one of its two exits is pressed. Both exits go
 * through runGameAgain(), which restores the physics speed and the director; resumeGame() then
 * only dismisses the panel, while quit() also switches to a new menu. mInstance follows the last
 * panel built, until that panel is destroyed.
 */
#include "screens/PauseDialog.h"

#include <new>

#include "app/AppManager.h"
#include "app/ScreenCatalog.h"
#include "engine/base/HandOut.h"
#include "engine/core/Director.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "engine/scene/Sprite.h"
#include "resources/AudioPlayback.h"
#include "resources/FontNames.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"
#include "resources/SoundIds.h"
#include "screens/SoundButton.h"
#include "ui/LabelFactory.h"
#include "ui/MenuItemLabelEx.h"

namespace {
constexpr const char* kTitleFont = fonts::kDimboItalic;
constexpr float kTitleFontSize = 60;
const engine::Color3B kTitleColour{66, 153, 183};

void addButton(engine::Menu* menu, engine::Node* face, const engine::Vec2& position, engine::MenuCallback callback) {
    MenuItemLabelEx* button = MenuItemLabelEx::create(face, callback);
    button->setPosition(position);
    menu->addChild(button);
}
}  // namespace

PauseDialog* PauseDialog::mInstance = nullptr;

PauseDialog* PauseDialog::create() { return engine::handOut(new (std::nothrow) PauseDialog(), &PauseDialog::init); }

PauseDialog::~PauseDialog() {
    // Never leave the class-wide pointer to a dead panel.
    if (mInstance == this) mInstance = nullptr;
}

bool PauseDialog::init() {
    const bool ok = BaseDialog::init();

    // Everything else sits on the panel, in its own unscaled coordinates.
    engine::Sprite* panel = createSpriteAt(img::kBgSetting, {360, 600}, true);
    addChild(panel);
    // Kept as whole numbers for the getters, so a fraction is dropped; the title's centre uses
    // integer division as well, and a width of 601 gives x = 300.
    _width = static_cast<int>(panel->getContentSize().width);
    _height = static_cast<int>(panel->getContentSize().height);
    const float width = static_cast<float>(_width);
    const float height = static_cast<float>(_height);

    panel->addChild(createLabel("PAUSE", kTitleFont, kTitleFontSize,
                                {static_cast<float>(_width / 2), height * 0.8f}, kTitleColour));

    engine::Menu* menu = engine::Menu::create();
    // Anchor and position at zero make the button positions panel coordinates: {width, height}
    // puts the close button on the top right corner.
    menu->setAnchorPoint({0, 0});
    menu->setPosition(0, 0);
    panel->addChild(menu);

    // The call-backs run only while the panel takes touches, so the panel is alive.
    addButton(menu, MySprite::create(img::kBtClose), {width, height}, [this](engine::Ref*) { resumeGame(); });
    addButton(menu, MySprite::create(img::kBtBack), {width * 0.35f, height * 0.4f},
              [this](engine::Ref*) { quit(); });
    engine::Sprite* soundIcon = createSoundIcon();
    addButton(menu, soundIcon, {width * 0.65f, height * 0.4f}, [this, soundIcon](engine::Ref*) { sound(soundIcon); });

    mInstance = this;
    return ok;
}

void PauseDialog::runGameAgain() {
    AppManager* app = AppManager::getInstance();
    app->playSoundEff(snd::kClick2, false);
    // There may be no physics world; the director must be resumed even then.
    if (engine::PhysicsWorld* world = app->getPhysicsWorld()) world->setSpeed(1);
    engine::Director::getInstance()->resume();
}

void PauseDialog::resumeGame() {
    runGameAgain();
    dismiss();
}

// The director is shared by all screens, so it is resumed before the switch; otherwise the new
// menu would come up paused.
void PauseDialog::quit() {
    runGameAgain();
    // The play screen stays in the stack below the new menu, without its layer.
    AppManager::getInstance()->switchScreen(ScreenCatalog::makeMenu());
    resumeSoundBG();
    // Goes through the class-wide pointer, which the destructor clears, so a panel already
    // destroyed is not dismissed again.
    if (mInstance) mInstance->dismiss();
}

void PauseDialog::sound(engine::Sprite* icon) { switchSound(icon); }
