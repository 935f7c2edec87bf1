#include "screens/SplashScreen.h"

#include <new>

#include "app/AppManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/HandOut.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "framework/BaseLayer.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"
#include "screens/MenuScreen.h"

SplashScreen* SplashScreen::create() { return engine::handOut(new (std::nothrow) SplashScreen()); }

void SplashScreen::onCreateLayer(BaseLayer* layer) {
    layer->addChild(createSpriteAt(img::kSplash, {360, 600}, false));
    // The menu follows: its images decode meanwhile, off the main thread, and the sound device it
    // plays its music on opens now, while the app launches.
    MySprite::decodeAhead(MenuScreen::imagesShown());
    engine::AudioEngine::getInstance().openDevice();
    // The layer goes with the screen, and with it this call-back: it never outlives the screen.
    layer->runAction(engine::Sequence::create(engine::DelayTime::create(kShowSeconds),
                                              engine::CallFunc::create([this] { finisSplash(); })));
}

void SplashScreen::finisSplash() {
    // Finishing pops this screen off the stack, which releases it: stay alive until the call ends.
    engine::RefPtr<SplashScreen> keep(this);
    AppManager::getInstance()->finishSplash();
}
