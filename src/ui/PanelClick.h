#pragma once

// The click of the framework panels ("sound/click2.mp3"): through the effect volume only, not the
// game's sound switch.
void playPanelClick();
