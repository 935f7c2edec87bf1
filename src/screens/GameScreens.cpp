#include "screens/GameScreens.h"

#include "app/ScreenCatalog.h"
#include "gameplay/PlayScreen.h"
#include "screens/MenuScreen.h"
#include "screens/PauseDialog.h"
#include "screens/SplashScreen.h"

namespace {

// A maker of the catalog's kind for a class whose create() returns its own type.
template <typename Made, typename Catalogued>
Catalogued* make() {
    return Made::create();
}

}  // namespace

void installGameScreens() {
    ScreenCatalog::install({
        .splash = make<SplashScreen, BaseScreen>,
        .menu = make<MenuScreen, BaseScreen>,
        .play = make<PlayScreen, BaseScreen>,
        .pause = make<PauseDialog, BaseDialog>,
    });
}
