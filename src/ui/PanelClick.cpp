#include "ui/PanelClick.h"

#include "resources/AudioPlayback.h"
#include "resources/Res.h"
#include "resources/SoundIds.h"

void playPanelClick() { playSoundEffect(Res::getInstance()->getSound(snd::kClick2), false); }
