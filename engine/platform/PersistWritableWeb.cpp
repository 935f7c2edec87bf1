#include <emscripten/em_asm.h>

#include "engine/platform/PersistWritable.h"

namespace engine {

// The page's IndexedDB sync runs on the main browser thread; from a worker the call is posted
// there without waiting for it.
void persistWritableDirectory() {
    MAIN_THREAD_ASYNC_EM_ASM({
        if (Module.gnatwingPersist) Module.gnatwingPersist();
    });
}

}  // namespace engine
