#pragma once

class BaseDialog;
class BaseScreen;

// The one place to ask for a screen of the game by what it is (the play screen for the menu, the
// splash for the application manager). It is declared and kept here, below the screens, and the
// floor that sees every screen fills it in at start-up (installGameScreens, screens/GameScreens.h),
// so no floor below the screens needs them to link. Main thread.
class ScreenCatalog {
public:
    // How to make each screen. Each returns what the screen's own create() returns: autoreleased,
    // or null when it cannot be built.
    struct Makers {
        BaseScreen* (*splash)() = nullptr;
        BaseScreen* (*menu)() = nullptr;
        BaseScreen* (*play)() = nullptr;
        // The panel over the paused play screen.
        BaseDialog* (*pause)() = nullptr;
    };
    // Replaces what was installed; an empty Makers forgets every screen.
    static void install(const Makers& makers);

    // Null (logged) for a screen nothing was installed for.
    static BaseScreen* makeSplash();
    static BaseScreen* makeMenu();
    static BaseScreen* makePlay();
    static BaseDialog* makePause();
};
