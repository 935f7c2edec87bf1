/*
 * Ties each sound id to its output path, the function that synthesises it and its bit rate.
 */
#include "SoundTable.h"

#include "Sounds.h"

namespace assetbake {

// Built on the first call and kept for the life of the program, so the reference stays valid. The
// rows hold function pointers, so fetching the table renders nothing. Each id equals its row
// index, so new sounds belong at the end. The three longest effects get 128, the other effects 96.
const std::vector<SoundRecipe>& soundTable() {
    static const std::vector<SoundRecipe> table = {
        {0, "sound/bg.mp3", synthPlayMusic, 160},
        {1, "sound/bg2.mp3", synthMenuMusic, 160},
        {2, "sound/bullet1.mp3", synthHeavyShot, 96},
        {3, "sound/bullet3.mp3", synthPewShot, 96},
        {4, "sound/bullet4.mp3", synthZapShot, 96},
        {5, "sound/bullet5.mp3", synthWhooshShot, 96},
        {6, "sound/bullet7.mp3", synthChargeShot, 96},
        {7, "sound/bullet8.mp3", synthMetalShot, 96},
        {8, "sound/bullet_common.mp3", synthAimedShot, 96},
        {9, "sound/bulletB.mp3", synthBleepShot, 96},
        {10, "sound/bulletMain.mp3", synthPlayerShot, 96},
        {11, "sound/bulletR.mp3", synthRedShot, 96},
        {12, "sound/click2.mp3", synthClick, 96},
        {13, "sound/eatBoss.mp3", synthBossExplosion, 128},
        {14, "sound/eatItem.mp3", synthPickUp, 96},
        {15, "sound/fly_die.mp3", synthHit, 96},
        {16, "sound/gameover.mp3", synthGameOver, 128},
        {17, "sound/initItem.mp3", synthItemAppears, 96},
        {18, "sound/main_die.mp3", synthPlaneExplosion, 128},
        {19, "sound/skillLaser.mp3", synthLaser, 96},
        {20, "sound/Sound_Bat_die.mp3", synthBatDie, 96},
    };
    return table;
}

}  // namespace assetbake
