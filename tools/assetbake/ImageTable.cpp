/*
 * Ties each image id to a pixel size, a painter and a flag for images also opened outside the
 * pack, and renders one such recipe into file bytes. The recipe holds no path: its id looks that
 * up in img::kTable, and the path's ending then picks the file format. The table is fixed at
 * compile time, and its order is part of its meaning, because packImages numbers records by
 * position.
 */
#include "ImageTable.h"

#include "Jpeg.h"
#include "Painters.h"

namespace assetbake {

namespace {

// Sizes follow where the game places and scales each picture in its 720 x 1200 design.
constexpr std::array<ImageRecipe, img::kCount> kRecipes = {{
    {img::kArrow, 64, 64, paintArrow, false},
    {img::kBgBlackRound, 12, 12, paintBlackRound, false},
    {img::kBgEdt, 30, 30, paintEditBox, false},
    {img::kBgPopup, 100, 80, paintPopup, false},
    {img::kBgBlack, 32, 32, paintBlackDim, false},
    {img::kBgedtTran, 30, 30, paintEditBoxClear, false},
    {img::kBtAccept, 40, 40, paintAcceptButton, false},
    {img::kBtBg1, 30, 30, paintButtonNormal, false},
    {img::kBtBg2, 30, 30, paintButtonPressed, false},
    {img::kBtCloseAdvgame, 72, 72, paintCloseAdv, true},
    {img::kBtDownloadAdvgame, 420, 120, paintDownload, true},
    {img::kBtDownloadSelectAdvgame, 420, 120, paintDownloadPressed, true},
    {img::kBtHuy, 40, 40, paintCancelButton, false},
    {img::kButtonFb, 320, 80, paintSocialButton, false},
    {img::kIcRefresh, 64, 64, paintRefresh, false},
    {img::kIconGamedf, 128, 128, paintGameIcon, false},
    {img::kLoadding, 360, 360, paintSpinner, true},
    {img::kSale, 128, 64, paintSale, false},
    {img::kSplash, 720, 1200, paintSplash, false},
    {img::kVideoDefaut, 320, 180, paintVideoPlaceholder, false},
    {img::kBgEffectitem, 112, 112, paintItemGlow, false},
    {img::kBgGameplay, 720, 1200, paintPlayBackground, false},
    {img::kBgHearth, 210, 30, paintBarBack, false},
    {img::kBgItemShield, 168, 168, paintShieldBubble, false},
    {img::kBoss, 450, 780, paintBoss, false},
    {img::kBtPause, 84, 84, paintPauseButton, false},
    {img::kEffectShotenemies, 72, 72, paintHitFlash, false},
    {img::kEnemies1, 60, 96, paintFlySmall, false},
    {img::kEnemies2, 75, 135, paintFlyLarge, false},
    {img::kEnemyShot, 36, 18, paintEnemyShot, false},
    {img::kGalaxy1, 320, 320, paintGalaxySpiral, false},
    {img::kGalaxy2, 420, 300, paintGalaxyNebula, false},
    {img::kGalaxy3, 280, 280, paintGalaxyCluster, false},
    {img::kGameplay18, 320, 90, paintHudPlate, false},
    {img::kHeart, 32, 32, paintHeartParticle, false},
    {img::kHearthBoss, 190, 16, paintBossBarFill, false},
    {img::kHearthPlayer, 190, 16, paintPlayerBarFill, false},
    {img::kIcHearth, 40, 40, paintHeartIcon, false},
    {img::kItemBonus, 64, 64, paintItemLaser, false},
    {img::kItemEvol, 64, 64, paintItemLevel, false},
    {img::kItemHealing, 64, 64, paintItemHealing, false},
    {img::kItemShield, 64, 64, paintItemShield, false},
    {img::kItemShotblue, 64, 64, paintItemBlueGun, false},
    {img::kItemShotred, 64, 64, paintItemRedGun, false},
    {img::kParticleMain, 32, 32, paintExhaustParticle, false},
    {img::kParticleFire, 32, 32, paintFireParticle, false},
    {img::kPlayerDefaut, 102, 110, paintPlane, false},
    {img::kPlayerMoveleft, 102, 110, paintPlaneLeft, false},
    {img::kPlayerMoveright, 102, 110, paintPlaneRight, false},
    {img::kPowBlue, 38, 80, paintBlueShot, false},
    {img::kPowBonus, 38, 80, paintBonusShot, false},
    {img::kPowRed, 34, 60, paintRedShot, false},
    {img::kRock1, 96, 84, paintRock1, false},
    {img::kRock2, 72, 68, paintRock2, false},
    {img::kRock3, 120, 104, paintRock3, false},
    {img::kRock4, 60, 56, paintRock4, false},
    {img::kRock5, 84, 96, paintRock5, false},
    {img::kSkill1, 48, 22, paintSkillBolt, false},
    {img::kSkill2, 52, 52, paintSkillOrb, false},
    {img::kSkill3, 56, 28, paintSkillFireball, false},
    {img::kSkill4, 84, 36, paintSkillSpear, false},
    {img::kSnowflake, 32, 32, paintSnowflake, false},
    {img::kStars, 32, 32, paintStarParticle, false},
    {img::kBgSetting, 520, 400, paintSettingPanel, false},
    {img::kBtBack, 120, 120, paintBackButton, false},
    {img::kBtClose, 80, 80, paintCloseButton, false},
    {img::kBtPlay, 280, 120, paintPlayButton, false},
    {img::kBtRate, 120, 120, paintRateButton, false},
    {img::kBtShare, 120, 120, paintShareButton, false},
    {img::kBtSoundoff, 120, 120, paintSoundOffButton, false},
    {img::kBtSoundon, 120, 120, paintSoundOnButton, false},
    {img::kLogo, 640, 220, paintLogo, false},
    {img::kSpace1, 220, 220, paintComet, false},
    {img::kSpace2, 200, 200, paintMeteor, false},
}};
// Stops the build when the rows are out of id order, which the array type alone can't notice. Too
// many rows fail to compile anyway, but with one left out the array would be filled up with a
// zeroed recipe: id 0, no size and a null painter, which renderImage would then call. A new image
// therefore needs its row at the place its id has.
static_assert(inIdOrder(kRecipes));

}  // namespace

// Hands out the static table itself, so references to its recipes stay valid for the whole run.
// Walking it front to back visits the images in the order the pack records need.
const std::array<ImageRecipe, img::kCount>& imageTable() { return kRecipes; }

// The length test comes first because the start of the substring is unsigned and would wrap for
// names under four characters. It also turns down a bare ".jpg". The match is case-sensitive:
// "a.jpg" passes, "a.JPG" and "a.jpeg" do not.
bool isJpegPath(const std::string& path) { return path.size() > 4 && path.substr(path.size() - 4) == ".jpg"; }

// Each call starts from its own canvas, so nothing drawn for one image carries over to the next.
// The recipe's width and height become the pixel size of the finished file.
Bytes renderImage(const ImageRecipe& recipe) {
    Canvas canvas(recipe.width, recipe.height);
    recipe.paint(canvas);
    // JPEG has no alpha channel, so a painter behind a .jpg path has to cover its whole canvas.
    // The 90 is the encoder's quality setting; PNG output is lossless and needs none.
    return isJpegPath(recipe.path()) ? encodeJpeg(canvas, 90) : canvas.encodePng();
}

}  // namespace assetbake
