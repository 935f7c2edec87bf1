#include <emscripten/em_asm.h>

#include "desktop/RunFinished.h"

namespace desktop {

void announceRunFinished(int exitCode) {
    MAIN_THREAD_ASYNC_EM_ASM({
        if (Module.gnatwingFinished) Module.gnatwingFinished($0);
    }, exitCode);
}

}  // namespace desktop
