/*
 * Makes each screen through its own create() and returns it as the base type, so callers such as
 * PauseDialog::quit() need no concrete screen header.
 */
#include "app/ScreenCatalog.h"

#include "gameplay/PlayScreen.h"
#include "screens/MenuScreen.h"
#include "screens/PauseDialog.h"
#include "screens/SplashScreen.h"

BaseScreen* ScreenCatalog::makeSplash() { return SplashScreen::create(); }

BaseScreen* ScreenCatalog::makeMenu() { return MenuScreen::create(); }

BaseScreen* ScreenCatalog::makePlay() { return PlayScreen::create(); }

BaseDialog* ScreenCatalog::makePause() { return PauseDialog::create(); }
