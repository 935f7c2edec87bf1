#include "screens/SoundButton.h"

#include "app/AppManager.h"
#include "engine/scene/Sprite.h"
#include "resources/AudioPlayback.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"
#include "resources/Res.h"
#include "resources/SoundIds.h"

engine::Sprite* createSoundIcon() {
    engine::Sprite* icon = MySprite::create(img::kBtSoundon);
    if (!AppManager::getInstance()->soundIsPlay()) MySprite::setTexture(icon, img::kBtSoundoff);
    return icon;
}

void switchSound(engine::Sprite* icon) {
    AppManager* app = AppManager::getInstance();
    if (app->soundIsPlay()) {
        MySprite::setTexture(icon, img::kBtSoundoff);
    } else {
        // Straight to the effect channel: the switch is still off, and this click is the one sound
        // that must be heard while it is.
        playSoundEffect(Res::getInstance()->getSound(snd::kClick2), false);
        MySprite::setTexture(icon, img::kBtSoundon);
    }
    app->setSoundOn_Off(false);
}
