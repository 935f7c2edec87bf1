#pragma once

// Fills the screen catalog (app/ScreenCatalog.h) with the game's screens. The program calls it once
// at start-up, before the application launches; calling it again changes nothing. Main thread.
void installGameScreens();
