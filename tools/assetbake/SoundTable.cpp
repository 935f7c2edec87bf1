/*
 * Fixes which synth function and which bit rate belong to each sound id, as a compile-time table
 * that soundTable hands out by reference.
 */
#include "SoundTable.h"

#include "Sounds.h"

namespace assetbake {

namespace {

// The array size comes from snd::kCount, so a surplus row does not compile, while an omitted one
// would leave a zeroed entry with a null function pointer at the end.
constexpr std::array<SoundRecipe, snd::kCount> kRecipes = {{
    {snd::kBg, synthPlayMusic, 160},
    {snd::kBg2, synthMenuMusic, 160},
    {snd::kBullet1, synthHeavyShot, 96},
    {snd::kBullet3, synthPewShot, 96},
    {snd::kBullet4, synthZapShot, 96},
    {snd::kBullet5, synthWhooshShot, 96},
    {snd::kBullet7, synthChargeShot, 96},
    {snd::kBullet8, synthMetalShot, 96},
    {snd::kBulletCommon, synthAimedShot, 96},
    {snd::kBulletB, synthBleepShot, 96},
    {snd::kBulletMain, synthPlayerShot, 96},
    {snd::kBulletR, synthRedShot, 96},
    {snd::kClick2, synthClick, 96},
    {snd::kEatBoss, synthBossExplosion, 128},
    {snd::kEatItem, synthPickUp, 96},
    {snd::kFlyDie, synthHit, 96},
    {snd::kGameover, synthGameOver, 128},
    {snd::kInitItem, synthItemAppears, 96},
    {snd::kMainDie, synthPlaneExplosion, 128},
    {snd::kSkillLaser, synthLaser, 96},
    {snd::kSoundBatDie, synthBatDie, 96},
}};
// A table that inIdOrder rejects stops the build here.
static_assert(inIdOrder(kRecipes));

}  // namespace

const std::array<SoundRecipe, snd::kCount>& soundTable() { return kRecipes; }

}  // namespace assetbake
