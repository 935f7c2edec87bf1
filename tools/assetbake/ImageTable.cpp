/*
 * Holds the picture list as data and turns one entry into the bytes of a finished image file. Each
 * row ties a path and a pixel size to a painter function, and nothing is drawn until renderImage
 * is called with that row. renderImage makes a canvas of the row's size, hands it to the painter,
 * and lets the path's ending choose the encoder. Adding a picture therefore takes a painter and a
 * row, with no change to the rendering code.
 */
#include "ImageTable.h"

#include "Jpeg.h"
#include "Painters.h"

namespace assetbake {

// The table is built on the first call and lives until the program exits, so callers may keep the
// reference. Each row's id equals its position. packImages numbers records by position in the list
// it is given, so a list built in table order keeps record numbers and ids equal, while a row
// inserted in the middle would shift the numbers of those after it. The folder part of a path also
// matters: dataFileFor compares common, Gameplay and Menu exactly, including case, to pick the
// data file.
const std::vector<ImageRecipe>& imageTable() {
    // Sizes follow where the game places and scales each picture in its 720 x 1200 design.
    static const std::vector<ImageRecipe> table = {
        {0, "common/arrow.png", 64, 64, paintArrow, false},
        {1, "common/bg_black_round.png", 12, 12, paintBlackRound, false},
        {2, "common/bg_edt.png", 300, 64, paintEditBox, false},
        {3, "common/bg_popup.png", 100, 80, paintPopup, false},
        {4, "common/bgBlack.png", 32, 32, paintBlackDim, false},
        {5, "common/bgedt_tran.png", 300, 64, paintEditBoxClear, false},
        {6, "common/bt_accept.png", 40, 40, paintAcceptButton, false},
        {7, "common/bt_bg1.png", 30, 30, paintButtonNormal, false},
        {8, "common/bt_bg2.png", 30, 30, paintButtonPressed, false},
        {9, "common/bt_close_advgame.png", 72, 72, paintCloseAdv, true},
        {10, "common/bt_download_advgame.png", 420, 120, paintDownload, true},
        {11, "common/bt_download_select_advgame.png", 420, 120, paintDownloadPressed, true},
        {12, "common/bt_huy.png", 40, 40, paintCancelButton, false},
        {13, "common/button_fb.png", 320, 80, paintSocialButton, false},
        {14, "common/ic_refresh.png", 64, 64, paintRefresh, false},
        {15, "common/icon_gamedf.png", 128, 128, paintGameIcon, false},
        {16, "common/loadding.png", 360, 360, paintSpinner, true},
        {17, "common/sale.png", 128, 64, paintSale, false},
        {18, "common/splash.jpg", 720, 1200, paintSplash, false},
        {19, "common/video_defaut.png", 320, 180, paintVideoPlaceholder, false},
        {20, "Gameplay/bg_effectitem.png", 112, 112, paintItemGlow, false},
        {21, "Gameplay/bg_gameplay.jpg", 720, 1200, paintPlayBackground, false},
        {22, "Gameplay/bg_hearth.png", 210, 30, paintBarBack, false},
        {23, "Gameplay/bg_item_shield.png", 168, 168, paintShieldBubble, false},
        {24, "Gameplay/boss.png", 450, 780, paintBoss, false},
        {25, "Gameplay/bt_pause.png", 84, 84, paintPauseButton, false},
        {26, "Gameplay/effect_shotenemies.png", 72, 72, paintHitFlash, false},
        {27, "Gameplay/enemies1.png", 60, 96, paintFlySmall, false},
        {28, "Gameplay/enemies2.png", 75, 135, paintFlyLarge, false},
        {29, "Gameplay/enemy_shot.png", 36, 18, paintEnemyShot, false},
        {30, "Gameplay/galaxy_1.png", 320, 320, paintGalaxySpiral, false},
        {31, "Gameplay/galaxy_2.png", 420, 300, paintGalaxyNebula, false},
        {32, "Gameplay/galaxy_3.png", 280, 280, paintGalaxyCluster, false},
        {33, "Gameplay/gameplay_18.png", 320, 90, paintHudPlate, false},
        {34, "Gameplay/heart.png", 32, 32, paintHeartParticle, false},
        {35, "Gameplay/hearth_boss.png", 190, 16, paintBossBarFill, false},
        {36, "Gameplay/hearth_player.png", 190, 16, paintPlayerBarFill, false},
        {37, "Gameplay/ic_hearth.png", 40, 40, paintHeartIcon, false},
        {38, "Gameplay/item_bonus.png", 64, 64, paintItemLaser, false},
        {39, "Gameplay/item_evol.png", 64, 64, paintItemLevel, false},
        {40, "Gameplay/item_healing.png", 64, 64, paintItemHealing, false},
        {41, "Gameplay/item_shield.png", 64, 64, paintItemShield, false},
        {42, "Gameplay/item_shotblue.png", 64, 64, paintItemBlueGun, false},
        {43, "Gameplay/item_shotred.png", 64, 64, paintItemRedGun, false},
        {44, "Gameplay/particle_main.png", 32, 32, paintExhaustParticle, false},
        {45, "Gameplay/particleFire.png", 32, 32, paintFireParticle, false},
        {46, "Gameplay/player_defaut.png", 102, 110, paintPlane, false},
        {47, "Gameplay/player_moveleft.png", 102, 110, paintPlaneLeft, false},
        {48, "Gameplay/player_moveright.png", 102, 110, paintPlaneRight, false},
        {49, "Gameplay/pow_blue.png", 38, 80, paintBlueShot, false},
        {50, "Gameplay/pow_bonus.png", 38, 80, paintBonusShot, false},
        {51, "Gameplay/pow_red.png", 34, 60, paintRedShot, false},
        {52, "Gameplay/rock_1.png", 96, 84, paintRock1, false},
        {53, "Gameplay/rock_2.png", 72, 68, paintRock2, false},
        {54, "Gameplay/rock_3.png", 120, 104, paintRock3, false},
        {55, "Gameplay/rock_4.png", 60, 56, paintRock4, false},
        {56, "Gameplay/rock_5.png", 84, 96, paintRock5, false},
        {57, "Gameplay/skill_1.png", 48, 22, paintSkillBolt, false},
        {58, "Gameplay/skill_2.png", 52, 52, paintSkillOrb, false},
        {59, "Gameplay/skill_3.png", 56, 28, paintSkillFireball, false},
        {60, "Gameplay/skill_4.png", 84, 36, paintSkillSpear, false},
        {61, "Gameplay/snowflake.png", 32, 32, paintSnowflake, false},
        {62, "Gameplay/stars.png", 32, 32, paintStarParticle, false},
        {63, "Menu/bg_setting.png", 520, 400, paintSettingPanel, false},
        {64, "Menu/bt_back.png", 120, 120, paintBackButton, false},
        {65, "Menu/bt_close.png", 80, 80, paintCloseButton, false},
        {66, "Menu/bt_play.png", 280, 120, paintPlayButton, false},
        {67, "Menu/bt_rate.png", 120, 120, paintRateButton, false},
        {68, "Menu/bt_share.png", 120, 120, paintShareButton, false},
        {69, "Menu/bt_soundoff.png", 120, 120, paintSoundOffButton, false},
        {70, "Menu/bt_soundon.png", 120, 120, paintSoundOnButton, false},
        {71, "Menu/logo.png", 640, 220, paintLogo, false},
        {72, "Menu/space_1.png", 220, 220, paintComet, false},
        {73, "Menu/space_2.png", 200, 200, paintMeteor, false},
    };
    return table;
}

// The size test comes first because size() - 4 would wrap for a shorter string and substr would
// then throw. For "common/splash.jpg", 17 characters long, the last four start at 13 and match.
// The comparison is case-sensitive, so ".JPG" and ".jpeg" count as not JPEG, and so does a bare
// ".jpg".
bool isJpegPath(const std::string& path) { return path.size() > 4 && path.substr(path.size() - 4) == ".jpg"; }

// Each call draws on a canvas of its own, so no pixels carry over from one picture to the next.
// The recipe must have a painter, since the pointer is called without a check.
Bytes renderImage(const ImageRecipe& recipe) {
    Canvas canvas(recipe.width, recipe.height);
    recipe.paint(canvas);
    // The extension decides the format, so renaming a row from .png to .jpg changes the encoded
    // bytes as well. JPEG input comes from rgbPixels with three bytes per pixel, so transparency
    // is lost there; in the table only the two 720 x 1200 backgrounds, ids 18 and 21, take that
    // branch. encodeJpeg also checks that its output starts with the header packImages demands.
    return isJpegPath(recipe.path) ? encodeJpeg(canvas, 90) : canvas.encodePng();
}

}  // namespace assetbake
