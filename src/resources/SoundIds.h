/*
 * Gives each sound a fixed id and pairs it with its asset path in one compile-time table.
 * ResDefault copies the paths into strings, and Res::getSound() uses the id as the index. A new
 * sound needs a constant, a row at the matching place and a higher kCount.
 */
#pragma once
#include <array>

#include "resources/ResourcePath.h"

// Every sound the game plays, by the id its sound table uses, with its asset path.
// The game, the asset baker and the tests read this one table.
namespace snd {

inline constexpr int kBg = 0;
inline constexpr int kBg2 = 1;
inline constexpr int kBullet1 = 2;
inline constexpr int kBullet3 = 3;
inline constexpr int kBullet4 = 4;
inline constexpr int kBullet5 = 5;
// The digit in a name is not the id: kBullet7 is 6 and kBullet8 is 7.
inline constexpr int kBullet7 = 6;
inline constexpr int kBullet8 = 7;
inline constexpr int kBulletCommon = 8;
inline constexpr int kBulletB = 9;
inline constexpr int kBulletMain = 10;
inline constexpr int kBulletR = 11;
inline constexpr int kClick2 = 12;
inline constexpr int kEatBoss = 13;
inline constexpr int kEatItem = 14;
inline constexpr int kFlyDie = 15;
inline constexpr int kGameover = 16;
inline constexpr int kInitItem = 17;
inline constexpr int kMainDie = 18;
inline constexpr int kSkillLaser = 19;
inline constexpr int kSoundBatDie = 20;

// One more than the last id, 20. It sizes the table, so a 22nd row does not compile until this is
// raised.
inline constexpr int kCount = 21;

inline constexpr std::array<ResourcePath, kCount> kTable = {{
    {kBg, "sound/bg.mp3"},
    {kBg2, "sound/bg2.mp3"},
    {kBullet1, "sound/bullet1.mp3"},
    {kBullet3, "sound/bullet3.mp3"},
    {kBullet4, "sound/bullet4.mp3"},
    {kBullet5, "sound/bullet5.mp3"},
    {kBullet7, "sound/bullet7.mp3"},
    {kBullet8, "sound/bullet8.mp3"},
    {kBulletCommon, "sound/bullet_common.mp3"},
    {kBulletB, "sound/bulletB.mp3"},
    {kBulletMain, "sound/bulletMain.mp3"},
    {kBulletR, "sound/bulletR.mp3"},
    {kClick2, "sound/click2.mp3"},
    {kEatBoss, "sound/eatBoss.mp3"},
    {kEatItem, "sound/eatItem.mp3"},
    {kFlyDie, "sound/fly_die.mp3"},
    {kGameover, "sound/gameover.mp3"},
    {kInitItem, "sound/initItem.mp3"},
    {kMainDie, "sound/main_die.mp3"},
    {kSkillLaser, "sound/skillLaser.mp3"},
    {kSoundBatDie, "sound/Sound_Bat_die.mp3"},
}};
// A forgotten row fails here as well: the array's last place is then zero-filled, and its id 0 is
// not 20.
static_assert(inIdOrder(kTable));

}  // namespace snd
