/*
 * Looks up the click by its id on each call.
 */
#include "ui/PanelClick.h"

#include "resources/AudioPlayback.h"
#include "resources/Res.h"
#include "ui/PanelIds.h"

void playPanelClick() { playSoundEffect(Res::getInstance()->getSound(panelids::kSoundClick), false); }
