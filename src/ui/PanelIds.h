#pragma once

// Image and sound ids (the resource tables) of the framework panels: toast, busy indicator and the
// confirmation and message dialogs.
namespace panelids {

// Sounds.
inline constexpr int kSoundClick = 12;  // "sound/click2.mp3"

// Images.
inline constexpr int kImageBlackRound = 1;   // "common/bg_black_round.png"
inline constexpr int kImagePopup = 3;        // "common/bg_popup.png"
inline constexpr int kImageAccept = 6;       // "common/bt_accept.png"
inline constexpr int kImageButton = 7;       // "common/bt_bg1.png"
inline constexpr int kImageButtonDown = 8;   // "common/bt_bg2.png"
inline constexpr int kImageCancel = 12;      // "common/bt_huy.png"
inline constexpr int kImageSpinner = 16;     // "common/loadding.png"

// The font of every panel text.
inline constexpr const char* kFont = "fonts/arial.ttf";

}  // namespace panelids
