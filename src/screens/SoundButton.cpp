#include "screens/SoundButton.h"

#include "app/AppManager.h"
#include "engine/scene/Sprite.h"
#include "resources/AudioPlayback.h"
#include "resources/MySprite.h"
#include "resources/Res.h"
#include "screens/MenuIds.h"

engine::Sprite* createSoundIcon() {
    engine::Sprite* icon = MySprite::create(menuids::kImageSoundOn);
    if (!AppManager::getInstance()->soundIsPlay()) MySprite::setTexture(icon, menuids::kImageSoundOff);
    return icon;
}

void switchSound(engine::Sprite* icon) {
    AppManager* app = AppManager::getInstance();
    if (app->soundIsPlay()) {
        MySprite::setTexture(icon, menuids::kImageSoundOff);
    } else {
        // Straight to the effect channel: the switch is still off, and this click is the one sound
        // that must be heard while it is.
        playSoundEffect(Res::getInstance()->getSound(menuids::kSoundClick), false);
        MySprite::setTexture(icon, menuids::kImageSoundOn);
    }
    app->setSoundOn_Off(false);
}
