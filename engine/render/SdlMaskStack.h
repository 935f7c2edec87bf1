#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

// Stencils without a stencil buffer, using only the blend modes every SDL renderer (the software
// one included) supports. All targets are opaque textures of the frame size:
//   1. the stencil is drawn into a cleared mask texture as coverage (alpha);
//   2. the mask is read back once and split into "keep" (white where content shows) and "drop"
//      (its inverse), thresholded on the CPU;
//   3. content is drawn over a copy of the target underneath;
//   4. content *= keep, target *= drop (modulate), target += content (add).
// Because the targets are opaque, step 4 reproduces the content exactly inside the stencil and
// leaves the target untouched outside it. Steps 2 to 4 touch only the pixels the stencil's
// triangles can cover (the whole frame when inverted), which keeps small stencils cheap.
class SdlMaskStack {
public:
    // How draws are to be treated at this moment.
    enum class DrawMode {
        Normal,         // as given
        Coverage,       // stencil with no alpha test: untextured opaque white
        AlphaCoverage,  // stencil with an alpha test: white with the draw's alpha, texture kept
        Discard,        // dropped
    };

    explicit SdlMaskStack(SDL_Renderer* renderer);
    ~SdlMaskStack();
    SdlMaskStack(const SdlMaskStack&) = delete;
    SdlMaskStack& operator=(const SdlMaskStack&) = delete;

    // Drops the pooled targets; the next level makes them at this size.
    void setFrameSize(int width, int height);

    // `current` is the target drawn to now; each call leaves the renderer on the target to draw to.
    void beginStencil(SDL_Texture* current, float alphaThreshold, bool inverted);
    void beginContent();
    void endStencil();
    // Grows the area the stencil being drawn covers, in frame pixels.
    void coverStencilArea(float minX, float minY, float maxX, float maxY);
    // Abandons unfinished levels, leaving the renderer on the outermost target.
    void reset();

    bool empty() const { return _levels.empty(); }
    DrawMode drawMode() const;
    float alphaThreshold() const;

private:
    enum class Phase { Stencil, Content };
    struct Level {
        float threshold;
        bool inverted;
        bool passthrough;  // opened while drawing a stencil: masks nothing of its own
        Phase phase;
        SDL_Texture* saved;
        float minX, minY, maxX, maxY;  // what the stencil's triangles cover, in frame pixels
        SDL_Rect region;               // the pixels the content phase works on
    };
    struct Targets {
        SDL_Texture* mask = nullptr;
        SDL_Texture* content = nullptr;
        SDL_Texture* keep = nullptr;
        SDL_Texture* drop = nullptr;
    };

    const Level* decidingLevel() const;
    Level* stencilLevel();
    SDL_Rect regionOf(const Level& level) const;
    Targets& targetsFor(std::size_t depth);
    void splitMask(const Level& level, Targets& targets);
    void releasePool();

    SDL_Renderer* _renderer;
    int _width = 0;
    int _height = 0;
    std::vector<Level> _levels;
    std::vector<Targets> _pool;  // by depth, reused from frame to frame
    std::vector<std::uint32_t> _maskPixels, _keepPixels, _dropPixels;
};

}  // namespace engine
