/*
 * Keeps one replaceable set of creation functions and makes each screen through it, answering null
 * with a log line where a function is missing.
 */
#include "app/ScreenCatalog.h"

#include "engine/base/Log.h"

namespace {

// A local static is built on first use, so install() works however early it is called.
ScreenCatalog::Makers& installed() {
    static ScreenCatalog::Makers makers;
    return makers;
}

template <typename Made>
Made* make(Made* (*maker)(), const char* what) {
    if (maker) return maker();
    engine::log("ScreenCatalog: no %s installed", what);
    return nullptr;
}

}  // namespace

void ScreenCatalog::install(const Makers& makers) { installed() = makers; }

BaseScreen* ScreenCatalog::makeSplash() { return make(installed().splash, "splash screen"); }

BaseScreen* ScreenCatalog::makeMenu() { return make(installed().menu, "menu screen"); }

BaseScreen* ScreenCatalog::makePlay() { return make(installed().play, "play screen"); }

BaseDialog* ScreenCatalog::makePause() { return make(installed().pause, "pause dialog"); }
