#pragma once

struct SDL_Renderer;

namespace engine {

// GL drivers build a pipeline for each blend mode the first time a draw uses it, which can take
// tens of milliseconds (Mesa's llvmpipe compiles shaders then): one draw of each kind the engine
// makes, textured and untextured, into the current target, pays that before play starts. The
// draws cover one pixel; the caller clears the target afterwards.
void warmSdlPipelines(SDL_Renderer* renderer);

}  // namespace engine
