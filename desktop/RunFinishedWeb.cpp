#include <emscripten/emscripten.h>

#include "desktop/RunFinished.h"

namespace desktop {
namespace {

// The host finishes its run on the main browser thread, where the page's script runs.
EM_JS(void, gw_tell_page_finished, (int exitCode), {
    if (Module.gnatwingFinished) Module.gnatwingFinished(exitCode);
});

}  // namespace

void announceRunFinished(int exitCode) { gw_tell_page_finished(exitCode); }

bool keepsWindowAfterRun() { return true; }

}  // namespace desktop
