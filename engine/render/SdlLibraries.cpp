/*
 * Starts SDL_ttf on the first call and remembers the result, so a failed start is neither retried
 * nor logged again.
 */
#include "engine/render/SdlLibraries.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <mutex>

#include "engine/base/Log.h"

namespace engine::sdl {

bool ensureFontLibrary() {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] {
        ready = TTF_Init() == 0;
        if (!ready) log("Label: can't start the TrueType library: %s", TTF_GetError());
    });
    return ready;
}

}  // namespace engine::sdl
