#pragma once

class BaseDialog;
class BaseScreen;

// The one place that knows how to make each screen of the game. It is declared here, below the
// screens, so that any floor can ask for a screen by what it is (the play screen for the menu, the
// application manager for the splash); it is defined in screens/ScreenCatalog.cpp, the top floor,
// which sees every screen. Each returns what the screen's own create() returns: autoreleased, or
// null when it cannot be built.
class ScreenCatalog {
public:
    static BaseScreen* makeSplash();
    static BaseScreen* makeMenu();
    static BaseScreen* makePlay();
    // The panel over the paused play screen.
    static BaseDialog* makePause();
};
