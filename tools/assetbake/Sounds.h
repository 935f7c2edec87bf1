#pragma once
#include "Synth.h"

namespace assetbake {

// The masters' share of the peaks each sound is drawn for. The game's mixer sums everything with
// headroom and raises a lone sound back by its output gain; files kept quieter leave a busy fight
// room, with the effects lower against the music than their drawn peaks say.
inline constexpr double kMusicMaster = 0.9;    // about -1 dB
inline constexpr double kEffectsMaster = 0.6;  // about -4.4 dB

// Short effects (mono).
Pcm synthHeavyShot();     // boss volleys 2, 5, 6
Pcm synthPewShot();       // bullet3
Pcm synthZapShot();       // bullet4
Pcm synthWhooshShot();    // bullet5
Pcm synthChargeShot();    // bullet7
Pcm synthMetalShot();     // bullet8
Pcm synthAimedShot();     // a fly's aimed shot, boss volleys 1 and 7
Pcm synthBleepShot();     // boss volleys 3 and 4
Pcm synthPlayerShot();    // every volley of the plane: very short and soft
Pcm synthRedShot();       // bulletR
Pcm synthClick();
Pcm synthBossExplosion();
Pcm synthPickUp();
Pcm synthHit();           // every hit on a fly and a fly's death
Pcm synthGameOver();
Pcm synthItemAppears();
Pcm synthPlaneExplosion();
Pcm synthLaser();
Pcm synthBatDie();

// Seamless stereo loops of at least 30 s.
Pcm synthPlayMusic();
Pcm synthMenuMusic();

}  // namespace assetbake
