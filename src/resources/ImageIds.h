/*
 * Gives each image a fixed number and pairs it with its asset path, all at compile time. The ids
 * run without gaps from 0 to kCount - 1, so an id is also a position: row i of kTable belongs to
 * id i, and so does record i of the pack index. A new image therefore goes at the end, with its
 * constant, its row and a kCount raised by one changed together.
 */
#pragma once
#include <array>

#include "resources/ResourcePath.h"

// Every image the game shows, by the id its image table and the pack index use, with its asset
// path. The game, the asset baker and the tests read this one table.
namespace img {

// Ids 0 to 19 have their paths under common/. Inserting an id in the middle would shift the later
// ones off their pack records: a new image at 6 would push kBtAccept to 7, where the index still
// describes kBtBg1.
inline constexpr int kArrow = 0;
inline constexpr int kBgBlackRound = 1;
inline constexpr int kBgEdt = 2;
inline constexpr int kBgPopup = 3;
inline constexpr int kBgBlack = 4;
inline constexpr int kBgedtTran = 5;
inline constexpr int kBtAccept = 6;
inline constexpr int kBtBg1 = 7;
inline constexpr int kBtBg2 = 8;
inline constexpr int kBtCloseAdvgame = 9;
inline constexpr int kBtDownloadAdvgame = 10;
inline constexpr int kBtDownloadSelectAdvgame = 11;
inline constexpr int kBtHuy = 12;
inline constexpr int kButtonFb = 13;
inline constexpr int kIcRefresh = 14;
inline constexpr int kIconGamedf = 15;
inline constexpr int kLoadding = 16;
inline constexpr int kSale = 17;
// Its path ends in .jpg, as does that of kBgGameplay; the other rows end in .png. For packed bytes
// the header is chosen by the index record's _type, not by this ending, so the two have to be kept
// in step by hand.
inline constexpr int kSplash = 18;
inline constexpr int kVideoDefaut = 19;
// Ids 20 to 62 have their paths under Gameplay/.
inline constexpr int kBgEffectitem = 20;
inline constexpr int kBgGameplay = 21;
inline constexpr int kBgHearth = 22;
inline constexpr int kBgItemShield = 23;
inline constexpr int kBoss = 24;
inline constexpr int kBtPause = 25;
inline constexpr int kEffectShotenemies = 26;
inline constexpr int kEnemies1 = 27;
inline constexpr int kEnemies2 = 28;
inline constexpr int kEnemyShot = 29;
// The three galaxy ids follow one another, so kGalaxy1 + 2 is kGalaxy3.
inline constexpr int kGalaxy1 = 30;
inline constexpr int kGalaxy2 = 31;
inline constexpr int kGalaxy3 = 32;
inline constexpr int kGameplay18 = 33;
inline constexpr int kHeart = 34;
inline constexpr int kHearthBoss = 35;
inline constexpr int kHearthPlayer = 36;
inline constexpr int kIcHearth = 37;
inline constexpr int kItemBonus = 38;
inline constexpr int kItemEvol = 39;
inline constexpr int kItemHealing = 40;
inline constexpr int kItemShield = 41;
inline constexpr int kItemShotblue = 42;
inline constexpr int kItemShotred = 43;
inline constexpr int kParticleMain = 44;
inline constexpr int kParticleFire = 45;
inline constexpr int kPlayerDefaut = 46;
inline constexpr int kPlayerMoveleft = 47;
inline constexpr int kPlayerMoveright = 48;
inline constexpr int kPowBlue = 49;
inline constexpr int kPowBonus = 50;
inline constexpr int kPowRed = 51;
// Five consecutive ids, 52 to 56: kRock1 + 3 is 55, which is kRock4. Keep them together and in
// this order, so that an id reached by adding to the first stays right.
inline constexpr int kRock1 = 52;
inline constexpr int kRock2 = 53;
inline constexpr int kRock3 = 54;
inline constexpr int kRock4 = 55;
inline constexpr int kRock5 = 56;
// Four consecutive ids, 57 to 60, in the order of the numbers in their file names.
inline constexpr int kSkill1 = 57;
inline constexpr int kSkill2 = 58;
inline constexpr int kSkill3 = 59;
inline constexpr int kSkill4 = 60;
inline constexpr int kSnowflake = 61;
inline constexpr int kStars = 62;
// Ids 63 to 73 have their paths under Menu/.
inline constexpr int kBgSetting = 63;
inline constexpr int kBtBack = 64;
inline constexpr int kBtClose = 65;
inline constexpr int kBtPlay = 66;
inline constexpr int kBtRate = 67;
inline constexpr int kBtShare = 68;
// The off picture comes directly before the on picture, 69 and then 70; swapping the two values
// would also swap their pack records.
inline constexpr int kBtSoundoff = 69;
inline constexpr int kBtSoundon = 70;
inline constexpr int kLogo = 71;
inline constexpr int kSpace1 = 72;
inline constexpr int kSpace2 = 73;

// One more than the highest id, 73 + 1, and the size of kTable. If it is too small for the rows,
// the table does not compile; if it is too large, the rows left over at the end are
// value-initialised instead of naming an image.
inline constexpr int kCount = 74;

// Rows stand in the order of the constants above, so that a row's position equals its id. Paths
// are relative to the assets folder and their spelling counts, including case: kBgBlack is
// bgBlack.png while kBgBlackRound is bg_black_round.png.
inline constexpr std::array<ResourcePath, kCount> kTable = {{
    {kArrow, "common/arrow.png"},
    {kBgBlackRound, "common/bg_black_round.png"},
    {kBgEdt, "common/bg_edt.png"},
    {kBgPopup, "common/bg_popup.png"},
    {kBgBlack, "common/bgBlack.png"},
    {kBgedtTran, "common/bgedt_tran.png"},
    {kBtAccept, "common/bt_accept.png"},
    {kBtBg1, "common/bt_bg1.png"},
    {kBtBg2, "common/bt_bg2.png"},
    {kBtCloseAdvgame, "common/bt_close_advgame.png"},
    {kBtDownloadAdvgame, "common/bt_download_advgame.png"},
    {kBtDownloadSelectAdvgame, "common/bt_download_select_advgame.png"},
    {kBtHuy, "common/bt_huy.png"},
    {kButtonFb, "common/button_fb.png"},
    {kIcRefresh, "common/ic_refresh.png"},
    {kIconGamedf, "common/icon_gamedf.png"},
    {kLoadding, "common/loadding.png"},
    {kSale, "common/sale.png"},
    {kSplash, "common/splash.jpg"},
    {kVideoDefaut, "common/video_defaut.png"},
    {kBgEffectitem, "Gameplay/bg_effectitem.png"},
    {kBgGameplay, "Gameplay/bg_gameplay.jpg"},
    {kBgHearth, "Gameplay/bg_hearth.png"},
    {kBgItemShield, "Gameplay/bg_item_shield.png"},
    {kBoss, "Gameplay/boss.png"},
    {kBtPause, "Gameplay/bt_pause.png"},
    {kEffectShotenemies, "Gameplay/effect_shotenemies.png"},
    {kEnemies1, "Gameplay/enemies1.png"},
    {kEnemies2, "Gameplay/enemies2.png"},
    {kEnemyShot, "Gameplay/enemy_shot.png"},
    {kGalaxy1, "Gameplay/galaxy_1.png"},
    {kGalaxy2, "Gameplay/galaxy_2.png"},
    {kGalaxy3, "Gameplay/galaxy_3.png"},
    {kGameplay18, "Gameplay/gameplay_18.png"},
    {kHeart, "Gameplay/heart.png"},
    {kHearthBoss, "Gameplay/hearth_boss.png"},
    {kHearthPlayer, "Gameplay/hearth_player.png"},
    {kIcHearth, "Gameplay/ic_hearth.png"},
    {kItemBonus, "Gameplay/item_bonus.png"},
    {kItemEvol, "Gameplay/item_evol.png"},
    {kItemHealing, "Gameplay/item_healing.png"},
    {kItemShield, "Gameplay/item_shield.png"},
    {kItemShotblue, "Gameplay/item_shotblue.png"},
    {kItemShotred, "Gameplay/item_shotred.png"},
    {kParticleMain, "Gameplay/particle_main.png"},
    {kParticleFire, "Gameplay/particleFire.png"},
    {kPlayerDefaut, "Gameplay/player_defaut.png"},
    {kPlayerMoveleft, "Gameplay/player_moveleft.png"},
    {kPlayerMoveright, "Gameplay/player_moveright.png"},
    {kPowBlue, "Gameplay/pow_blue.png"},
    {kPowBonus, "Gameplay/pow_bonus.png"},
    {kPowRed, "Gameplay/pow_red.png"},
    {kRock1, "Gameplay/rock_1.png"},
    {kRock2, "Gameplay/rock_2.png"},
    {kRock3, "Gameplay/rock_3.png"},
    {kRock4, "Gameplay/rock_4.png"},
    {kRock5, "Gameplay/rock_5.png"},
    {kSkill1, "Gameplay/skill_1.png"},
    {kSkill2, "Gameplay/skill_2.png"},
    {kSkill3, "Gameplay/skill_3.png"},
    {kSkill4, "Gameplay/skill_4.png"},
    {kSnowflake, "Gameplay/snowflake.png"},
    {kStars, "Gameplay/stars.png"},
    {kBgSetting, "Menu/bg_setting.png"},
    {kBtBack, "Menu/bt_back.png"},
    {kBtClose, "Menu/bt_close.png"},
    {kBtPlay, "Menu/bt_play.png"},
    {kBtRate, "Menu/bt_rate.png"},
    {kBtShare, "Menu/bt_share.png"},
    {kBtSoundoff, "Menu/bt_soundoff.png"},
    {kBtSoundon, "Menu/bt_soundon.png"},
    {kLogo, "Menu/logo.png"},
    {kSpace1, "Menu/space_1.png"},
    {kSpace2, "Menu/space_2.png"},
}};
// Evaluated while compiling, so a row out of order stops the build instead of giving an image id
// another image's path at run time.
static_assert(inIdOrder(kTable));

}  // namespace img
