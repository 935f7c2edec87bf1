#pragma once

namespace engine {
class Sprite;
}

// The sound on/off button shared by the menu and the pause dialog.

// The icon for the current sound switch: "on" (image 70) or "off" (image 69). Autoreleased.
engine::Sprite* createSoundIcon();
// The button's call-back: with sound on the icon turns "off"; otherwise the click plays first (it
// is heard only while switching sound on, so it passes the effect volume's gate but not the
// switch's) and the icon turns "on". Then the switch flips.
void switchSound(engine::Sprite* icon);
