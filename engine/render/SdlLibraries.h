#pragma once

namespace engine::sdl {

// One-time initialisation of the SDL library that text uses; thread-safe and idempotent. False
// (after one log line) when the library cannot start.
bool ensureFontLibrary();

}  // namespace engine::sdl
