#pragma once

namespace engine::sdl {

// One-time initialisation of the SDL libraries the renderer and text use; each is thread-safe and
// idempotent. They return false (after one log line) when the library cannot start.
bool ensureImageLibrary();
bool ensureFontLibrary();

}  // namespace engine::sdl
