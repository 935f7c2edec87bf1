/*
 * Starts SDL_image and SDL_ttf on first use; call_once makes concurrent callers wait until the
 * first has set the result, which later calls return without retrying.
 */
#include "engine/render/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <mutex>

#include "engine/base/Log.h"

namespace engine::sdl {

bool ensureImageLibrary() {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] {
        const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        // IMG_Init reports which decoders are running, so PNG without JPEG counts as failure.
        ready = (IMG_Init(wanted) & wanted) == wanted;
        if (!ready) log("Image: can't start the PNG/JPEG decoders: %s", IMG_GetError());
    });
    return ready;
}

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
