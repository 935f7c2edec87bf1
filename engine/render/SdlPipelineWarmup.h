#pragma once

struct SDL_Renderer;

namespace engine {

// GL drivers build a pipeline for each kind of draw the first time one is made, which can take
// tens of milliseconds (Mesa's llvmpipe compiles shaders then, keyed by blend mode, by whether a
// texture's sides are powers of two, by upright or turned triangles and by short or long vertex
// lists): one draw of each kind the engine makes, into the current target, pays that before play
// starts. The draws cover a few pixels; the caller clears the target afterwards.
void warmSdlPipelines(SDL_Renderer* renderer);

}  // namespace engine
