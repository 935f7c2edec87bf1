#pragma once

// Image and sound ids (the resource tables) used by the splash, the menu and the pause dialog.
namespace menuids {

// Sounds.
inline constexpr int kSoundMenuMusic = 1;  // "sound/bg2.mp3"
inline constexpr int kSoundClick = 12;     // "sound/click2.mp3"

// Images.
inline constexpr int kImageSplash = 18;        // "common/splash.jpg"
inline constexpr int kImageBackground = 21;    // "Gameplay/bg_gameplay.jpg"
inline constexpr int kImageGalaxy1 = 30;       // "Gameplay/galaxy_1.png"; 31 and 32 follow
inline constexpr int kImageRock1 = 52;         // "Gameplay/rock_1.png"; 53 to 56 follow
inline constexpr int kImageStars = 62;         // "Gameplay/stars.png"
inline constexpr int kImagePanel = 63;         // "Menu/bg_setting.png"
inline constexpr int kImageBack = 64;          // "Menu/bt_back.png"
inline constexpr int kImageClose = 65;         // "Menu/bt_close.png"
inline constexpr int kImagePlay = 66;          // "Menu/bt_play.png"
inline constexpr int kImageRate = 67;          // "Menu/bt_rate.png"
inline constexpr int kImageShare = 68;         // "Menu/bt_share.png"
inline constexpr int kImageSoundOff = 69;      // "Menu/bt_soundoff.png"
inline constexpr int kImageSoundOn = 70;       // "Menu/bt_soundon.png"
inline constexpr int kImageLogo = 71;          // "Menu/logo.png"
inline constexpr int kImageSpace1 = 72;        // "Menu/space_1.png"
inline constexpr int kImageSpace2 = 73;        // "Menu/space_2.png"

}  // namespace menuids
