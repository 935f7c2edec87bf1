#pragma once
#include <span>

struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

// Told of every SDL_RenderGeometry call an SdlRenderer makes, exactly as SDL is given it (frame
// pixels, the blend mode set on the texture, or on the renderer when untextured), so a benchmark
// can capture a frame's draw lists and replay them through bare SDL. Main thread.
class DrawListObserver {
public:
    virtual ~DrawListObserver() = default;
    virtual void onGeometry(SDL_Texture* texture, int sdlBlendMode, std::span<const SDL_Vertex> vertices,
                            std::span<const int> indices) = 0;
};

}  // namespace engine
