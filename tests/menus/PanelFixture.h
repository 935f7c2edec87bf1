#pragma once
// Scene-test fixture for the framework panels (toast, busy indicator, message dialogs): the
// resource tables loaded, the effect volume on and the sound switch off, and a screen under the
// panels.
#include "menus/MenuFixture.h"

namespace paneltest {

class PanelTest : public menutest::MenuTest {
protected:
    PanelTest() {
        loadResources();
        app->setValueE(1);
        screen = menutest::StandInPlayScreen::create();
        app->switchScreen(screen);
    }

    menutest::StandInPlayScreen* screen = nullptr;
};

}  // namespace paneltest
