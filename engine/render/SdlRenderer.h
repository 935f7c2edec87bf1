#pragma once
#include <array>
#include <deque>
#include <memory>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/DrawListObserver.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Renderer.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class SdlMaskStack;
class SdlTextureStore;

// The SDL_Renderer backend, for a window or for an offscreen software surface. Every frame is
// drawn into a frame texture of the frame size (so stencils can copy what lies underneath and
// screenshots can read it back); a window shows the frame at its own aspect, as large as fits,
// with black bars on two sides.
// Triangles are batched per texture and blend mode into one SDL_RenderGeometry call.
class SdlRenderer : public Renderer {
public:
    // Asks for an accelerated renderer first, then the software one; null (logged) if neither.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window, const Size& frameSize);
    // Software rendering into memory; needs no display. Null (logged) on failure.
    static std::unique_ptr<SdlRenderer> createOffscreen(const Size& frameSize);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame(const Color4B& clearColor) override;
    // Flushes the batch; a window renderer also presents.
    void endFrame() override;
    void drawTriangles(Texture2D* texture, BlendMode blend, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices) override;
    void beginStencil(float alphaThreshold, bool inverted) override;
    void beginMaskedContent() override;
    void endStencil() override;
    bool coversTransparentTexels() const override;

    Size getFrameSize() const override;
    // Takes effect at the next beginFrame.
    void setFrameSize(const Size& size);
    std::optional<Image> readFrame() override;

    // SDL's name of the driver in use, e.g. "opengl" or "software".
    std::string getDriverName() const;
    // Engine textures currently uploaded.
    std::size_t getUploadedTextureCount() const;
    // Uploads `texture` before it is first drawn, at the start of a coming frame, a few each frame
    // (about a million pixels a frame), so that a screen's first frame does not pay for them all.
    void uploadAhead(Texture2D& texture);
    // Not owned; null stops the telling. For draw-list capture.
    void setDrawListObserver(DrawListObserver* observer) { _drawListObserver = observer; }
    // The SDL renderer underneath, for a bare-SDL replay of captured draw lists.
    SDL_Renderer* getSdlRenderer() const { return _renderer; }

protected:
    void willChangeClip() override { flush(); }

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface, const Size& frameSize, bool presents);

    struct Batch;
    void flush();
    // The software renderer's share of a draw call, from the batch's converted vertices.
    void appendForSoftware(std::span<const std::uint16_t> indices, Texture2D* texture);
    // Two triangles SDL copies as this rectangle (top-left, top-right, bottom-right, bottom-left).
    void appendRectangle(const std::array<int, 4>& corners);
    // The design size vertices are given in (the frame size when none is set).
    Size designInUse() const;
    // Frame pixels per design unit on each axis.
    Vec2 designScale() const;
    // The clip rectangle in frame pixels, applied around each batch's draw.
    void applyClip(bool on);
    void coverStencilArea(std::span<const Vertex> vertices, float scaleX, float scaleY, float designHeight);
    bool ensureFrameTarget();
    // Where the frame goes in the window when presented, in drawable pixels.
    SDL_Rect windowFrameRect() const;
    SDL_Texture* currentTarget() const;
    void uploadSomeAhead();

    SDL_Renderer* _renderer;
    SDL_Surface* _surface;  // offscreen only
    bool _presents;
    Size _frameSize;
    SDL_Texture* _frame = nullptr;
    int _frameWidth = 0, _frameHeight = 0;
    std::unique_ptr<SdlTextureStore> _textures;
    std::unique_ptr<SdlMaskStack> _masks;
    std::unique_ptr<Batch> _batch;
    std::deque<RefPtr<Texture2D>> _aheadUploads;
    DrawListObserver* _drawListObserver = nullptr;
    bool _inFrame = false;
    // SDL's software renderer turns two triangles that share an edge into a rectangle copy, which
    // is fast but loses rotations by 90 degrees: quads it copies right share their corners
    // (SoftwareRectangleCopy.h), every other triangle has vertices of its own, which keeps it on the
    // triangle path, where large textured triangles are cut smaller (SoftwareTriangleSplit.h).
    // (Textures only two texels wide it mis-samples on either path.)
    bool _softwareRasteriser = false;
    bool _pipelinesWarm = false;  // see SdlPipelineWarmup.h; the software rasteriser compiles nothing
};

}  // namespace engine
