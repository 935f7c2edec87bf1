/*
 * Defines the storage behind the default tables: two constant arrays of asset paths and one
 * writable array of texts. An id is simply a position in its array, so the order of the entries is
 * a contract with code that passes plain numbers, such as the constants in menuids. The paths are
 * fixed at build time, while the texts are filled later from a string file. The arrays are built
 * during static initialisation, so code that runs before main in another source file cannot count
 * on them.
 */
#include "resources/ResDefault.h"

namespace ResDefault {

// The size is fixed by kSoundCount: an extra entry fails to compile, but a missing one leaves an
// empty string at the end. Inserting an entry in the middle shifts the ids behind it, and
// menuids::kSoundClick must still find "sound/click2.mp3" at 12.
const std::string R_Sound[kSoundCount] = {
    "sound/bg.mp3",  // 0
    "sound/bg2.mp3",  // 1
    "sound/bullet1.mp3",  // 2
    "sound/bullet3.mp3",  // 3
    "sound/bullet4.mp3",  // 4
    "sound/bullet5.mp3",  // 5
    "sound/bullet7.mp3",  // 6
    "sound/bullet8.mp3",  // 7
    "sound/bullet_common.mp3",  // 8
    "sound/bulletB.mp3",  // 9
    "sound/bulletMain.mp3",  // 10
    "sound/bulletR.mp3",  // 11
    "sound/click2.mp3",  // 12
    "sound/eatBoss.mp3",  // 13
    "sound/eatItem.mp3",  // 14
    "sound/fly_die.mp3",  // 15
    "sound/gameover.mp3",  // 16
    "sound/initItem.mp3",  // 17
    "sound/main_die.mp3",  // 18
    "sound/skillLaser.mp3",  // 19
    "sound/Sound_Bat_die.mp3",  // 20
};

// Some runs are addressed as a first id plus an offset and must stay contiguous: the menu takes
// galaxies from 30 to 32 and rocks from 52 to 56.
const std::string R_Img[kImageCount] = {
    "common/arrow.png",  // 0
    "common/bg_black_round.png",  // 1
    "common/bg_edt.png",  // 2
    "common/bg_popup.png",  // 3
    "common/bgBlack.png",  // 4
    "common/bgedt_tran.png",  // 5
    "common/bt_accept.png",  // 6
    "common/bt_bg1.png",  // 7
    "common/bt_bg2.png",  // 8
    "common/bt_close_advgame.png",  // 9
    "common/bt_download_advgame.png",  // 10
    "common/bt_download_select_advgame.png",  // 11
    "common/bt_huy.png",  // 12
    "common/button_fb.png",  // 13
    "common/ic_refresh.png",  // 14
    "common/icon_gamedf.png",  // 15
    "common/loadding.png",  // 16
    "common/sale.png",  // 17
    "common/splash.jpg",  // 18
    "common/video_defaut.png",  // 19
    "Gameplay/bg_effectitem.png",  // 20
    "Gameplay/bg_gameplay.jpg",  // 21
    "Gameplay/bg_hearth.png",  // 22
    "Gameplay/bg_item_shield.png",  // 23
    "Gameplay/boss.png",  // 24
    "Gameplay/bt_pause.png",  // 25
    "Gameplay/effect_shotenemies.png",  // 26
    "Gameplay/enemies1.png",  // 27
    "Gameplay/enemies2.png",  // 28
    "Gameplay/enemy_shot.png",  // 29
    "Gameplay/galaxy_1.png",  // 30
    "Gameplay/galaxy_2.png",  // 31
    "Gameplay/galaxy_3.png",  // 32
    "Gameplay/gameplay_18.png",  // 33
    "Gameplay/heart.png",  // 34
    "Gameplay/hearth_boss.png",  // 35
    "Gameplay/hearth_player.png",  // 36
    "Gameplay/ic_hearth.png",  // 37
    "Gameplay/item_bonus.png",  // 38
    "Gameplay/item_evol.png",  // 39
    "Gameplay/item_healing.png",  // 40
    "Gameplay/item_shield.png",  // 41
    "Gameplay/item_shotblue.png",  // 42
    "Gameplay/item_shotred.png",  // 43
    "Gameplay/particle_main.png",  // 44
    "Gameplay/particleFire.png",  // 45
    "Gameplay/player_defaut.png",  // 46
    "Gameplay/player_moveleft.png",  // 47
    "Gameplay/player_moveright.png",  // 48
    "Gameplay/pow_blue.png",  // 49
    "Gameplay/pow_bonus.png",  // 50
    "Gameplay/pow_red.png",  // 51
    "Gameplay/rock_1.png",  // 52
    "Gameplay/rock_2.png",  // 53
    "Gameplay/rock_3.png",  // 54
    "Gameplay/rock_4.png",  // 55
    "Gameplay/rock_5.png",  // 56
    "Gameplay/skill_1.png",  // 57
    "Gameplay/skill_2.png",  // 58
    "Gameplay/skill_3.png",  // 59
    "Gameplay/skill_4.png",  // 60
    "Gameplay/snowflake.png",  // 61
    "Gameplay/stars.png",  // 62
    "Menu/bg_setting.png",  // 63
    "Menu/bt_back.png",  // 64
    "Menu/bt_close.png",  // 65
    "Menu/bt_play.png",  // 66
    "Menu/bt_rate.png",  // 67
    "Menu/bt_share.png",  // 68
    "Menu/bt_soundoff.png",  // 69
    "Menu/bt_soundon.png",  // 70
    "Menu/logo.png",  // 71
    "Menu/space_1.png",  // 72
    "Menu/space_2.png",  // 73
};

// Not const, unlike the path tables, because Res::loadString writes here. Until then a valid id
// gives an empty text.
std::string R_String[kStringCount];

}  // namespace ResDefault
