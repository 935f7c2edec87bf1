// The game's windowed frame against the limit for the same pixels: a seeded autopilot run in a real
// window, each frame's draw lists captured as the renderer hands them to SDL and replayed right
// through bare SDL calls on the same renderer (its own frame target, the same geometry calls, the
// copy to the window, present). Game and replay frames interleave, so both see the same machine
// load; every other frame's replay waits until just before the next game frame, so that each of
// the two as often follows the window's pause between frames as it follows the other. Prints median and p99 of both and their ratio, the draw lists' size
// (calls, triangles, pixels covered), allocations per game frame (and how many frames that make no
// node still allocate), and the worst frame after the first against the median.
//
//   bench_drawreplay [--frames N] [--driver opengl|opengles2|software] [--seed S] [--dump-frame F]
//
// --dump-frame lists frame F's geometry calls (texture size, blend mode, triangles, pixels), to see
// where the pixels go.
//
// Needs a display (run it under xvfb-run). Frames that use stencils replay without the mask
// compositing, which only the gallery's widgets use.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "desktop/HostedApp.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/host/HostApp.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/DrawListObserver.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Node.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    std::uint64_t frames = 3600;
    std::uint64_t seed = 7;
    std::string driver;  // empty: SDL's choice
    std::uint64_t dumpFrame = 0;
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        const bool hasValue = i + 1 < argc;
        if (flag == "--frames" && hasValue) {
            options.frames = std::strtoull(argv[++i], nullptr, 10);
        } else if (flag == "--seed" && hasValue) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (flag == "--dump-frame" && hasValue) {
            options.dumpFrame = std::strtoull(argv[++i], nullptr, 10);
        } else if (flag == "--driver" && hasValue) {
            options.driver = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--frames N] [--driver NAME] [--seed S] [--dump-frame F]\n", argv[0]);
            return false;
        }
    }
    return options.frames > 1;
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

double median(const std::vector<double>& values) { return percentile(values, 0.5); }

// Area of a triangle clipped to the frame, in pixels: what the rasteriser can touch.
double clippedArea(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, float width, float height) {
    std::vector<SDL_FPoint> polygon{a, b, c}, next;
    const auto clip = [&](auto inside, auto cross) {
        next.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const SDL_FPoint p = polygon[i], q = polygon[(i + 1) % polygon.size()];
            if (inside(p)) next.push_back(p);
            if (inside(p) != inside(q)) next.push_back(cross(p, q));
        }
        polygon.swap(next);
    };
    const auto along = [](SDL_FPoint p, SDL_FPoint q, float t) { return SDL_FPoint{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t}; };
    clip([](SDL_FPoint p) { return p.x >= 0; }, [&](SDL_FPoint p, SDL_FPoint q) { return along(p, q, -p.x / (q.x - p.x)); });
    clip([&](SDL_FPoint p) { return p.x <= width; },
         [&](SDL_FPoint p, SDL_FPoint q) { return along(p, q, (width - p.x) / (q.x - p.x)); });
    clip([](SDL_FPoint p) { return p.y >= 0; }, [&](SDL_FPoint p, SDL_FPoint q) { return along(p, q, -p.y / (q.y - p.y)); });
    clip([&](SDL_FPoint p) { return p.y <= height; },
         [&](SDL_FPoint p, SDL_FPoint q) { return along(p, q, (height - p.y) / (q.y - p.y)); });
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const SDL_FPoint p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return std::abs(twice) / 2;
}

struct Geometry {
    SDL_Texture* texture;
    SDL_BlendMode blend;
    std::size_t firstVertex, vertexCount, firstIndex, indexCount;
};

// One frame's draw lists, as the renderer handed them to SDL.
class DrawListCapture : public engine::DrawListObserver {
public:
    void onGeometry(SDL_Texture* texture, int sdlBlendMode, std::span<const SDL_Vertex> vertices,
                    std::span<const int> indices) override {
        const std::uint64_t allocationsBefore = bench::allocationsSoFar();
        _calls.push_back({texture, static_cast<SDL_BlendMode>(sdlBlendMode), _vertices.size(), vertices.size(),
                          _indices.size(), indices.size()});
        _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
        _indices.insert(_indices.end(), indices.begin(), indices.end());
        _ownAllocations += bench::allocationsSoFar() - allocationsBefore;
    }

    // The capture's own allocations, which happen inside the game frame but are not the game's.
    std::uint64_t ownAllocations() const { return _ownAllocations; }

    void clear() {
        _calls.clear();
        _vertices.clear();
        _indices.clear();
    }

    std::size_t calls() const { return _calls.size(); }
    std::size_t triangles() const { return _indices.size() / 3; }

    double pixels(float width, float height) const {
        double total = 0;
        for (const Geometry& call : _calls) total += pixelsOf(call, width, height);
        return total;
    }

    void dump(float width, float height) const {
        static constexpr const char* kBlendNames[] = {"none", "blend", "add"};
        for (const Geometry& call : _calls) {
            int textureWidth = 0, textureHeight = 0;
            if (call.texture) SDL_QueryTexture(call.texture, nullptr, nullptr, &textureWidth, &textureHeight);
            const int blend = call.blend == SDL_BLENDMODE_NONE ? 0 : call.blend == SDL_BLENDMODE_BLEND ? 1 : 2;
            std::printf("    texture %4d x %-4d %-5s %5zu triangles %9.0f pixels\n", textureWidth, textureHeight,
                        kBlendNames[blend], call.indexCount / 3, pixelsOf(call, width, height));
        }
    }

    // Bare SDL: the same calls into a frame target of the same size, then onto the window.
    void replay(SDL_Renderer* renderer, SDL_Texture* frame) const {
        SDL_SetRenderTarget(renderer, frame);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Geometry& call : _calls) {
            if (call.texture) {
                SDL_SetTextureBlendMode(call.texture, call.blend);
            } else {
                SDL_SetRenderDrawBlendMode(renderer, call.blend);
            }
            SDL_RenderGeometry(renderer, call.texture, _vertices.data() + call.firstVertex, static_cast<int>(call.vertexCount),
                               _indices.data() + call.firstIndex, static_cast<int>(call.indexCount));
        }
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, frame, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }

private:
    double pixelsOf(const Geometry& call, float width, float height) const {
        double total = 0;
        for (std::size_t i = 0; i + 2 < call.indexCount; i += 3) {
            const auto corner = [&](std::size_t k) {
                return _vertices[call.firstVertex + static_cast<std::size_t>(_indices[call.firstIndex + i + k])].position;
            };
            total += clippedArea(corner(0), corner(1), corner(2), width, height);
        }
        return total;
    }

    std::vector<Geometry> _calls;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::uint64_t _ownAllocations = 0;
};

struct Figures {
    std::vector<double> gameMs, replayMs, calls, triangles, pixels, allocations;
    std::vector<bool> madeNodes;  // per frame: whether any node was constructed in it
    double framePixels = 0;
    std::string driver;
};

// Added last: notes the allocation count once every other observer has had its beforeFrame, so
// that the pilot's own allocations are not counted as the frame's.
class FrameStart : public engine::FrameObserver {
public:
    void beforeFrame(std::uint64_t) override { allocationsAtStart = bench::allocationsSoFar(); }
    std::uint64_t allocationsAtStart = 0;
};

// Added first: sees the frame before any other observer's afterFrame, then replays it there or
// just before the next frame.
class FrameEnd : public engine::FrameObserver {
public:
    FrameEnd(const FrameStart& start, Figures& figures, std::uint64_t dumpFrame)
        : _start(start), _figures(figures), _dumpFrame(dumpFrame) {}
    // Before the window goes: the replay target belongs to its renderer.
    void finish() {
        if (_held) replayAndClear();
        if (_frame) SDL_DestroyTexture(_frame);
        _frame = nullptr;
        if (_renderer) _renderer->setDrawListObserver(nullptr);
        _renderer = nullptr;
    }

    // A held replay runs before the next game frame draws: its textures are still alive. Nodes are
    // counted from before the pilot: what its touches make is new in this frame too.
    void beforeFrame(std::uint64_t) override {
        if (_held) replayAndClear();
        _nodesAtStart = engine::Node::getNodesConstructed();
    }

    void afterFrame(std::uint64_t frame, double milliseconds, engine::Renderer* renderer) override {
        const std::uint64_t allocations =
            bench::allocationsSoFar() - _start.allocationsAtStart - (_capture.ownAllocations() - _captureAllocationsAtEnd);
        _captureAllocationsAtEnd = _capture.ownAllocations();
        const bool madeNodes = engine::Node::getNodesConstructed() != _nodesAtStart;
        auto* sdl = dynamic_cast<engine::SdlRenderer*>(renderer);
        if (!sdl) return;
        if (frame == 1) {  // captured from the next frame on
            sdl->setDrawListObserver(&_capture);
            _renderer = sdl;
            _figures.driver = sdl->getDriverName();
            return;
        }
        const engine::Size size = sdl->getFrameSize();
        if (frame == _dumpFrame) {
            std::printf("frame %llu:\n", static_cast<unsigned long long>(frame));
            _capture.dump(size.width, size.height);
        }
        if (!ensureFrame(sdl->getSdlRenderer(), size)) return;
        _figures.gameMs.push_back(milliseconds);
        _figures.calls.push_back(static_cast<double>(_capture.calls()));
        _figures.triangles.push_back(static_cast<double>(_capture.triangles()));
        _figures.pixels.push_back(_capture.pixels(size.width, size.height));
        _figures.allocations.push_back(static_cast<double>(allocations));
        _figures.madeNodes.push_back(madeNodes);
        _figures.framePixels = static_cast<double>(size.width) * size.height;
        _held = frame % 2 == 0;
        if (!_held) replayAndClear();
    }

private:
    void replayAndClear() {
        const Clock::time_point start = Clock::now();
        _capture.replay(_renderer->getSdlRenderer(), _frame);
        _figures.replayMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        _capture.clear();
        _held = false;
    }

    bool ensureFrame(SDL_Renderer* renderer, const engine::Size& size) {
        const int width = static_cast<int>(std::lround(size.width)), height = static_cast<int>(std::lround(size.height));
        if (_frame && width == _width && height == _height) return true;
        if (_frame) SDL_DestroyTexture(_frame);
        _frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        SDL_SetTextureScaleMode(_frame, SDL_ScaleModeLinear);
        _width = width;
        _height = height;
        return _frame != nullptr;
    }

    const FrameStart& _start;
    Figures& _figures;
    std::uint64_t _dumpFrame;
    DrawListCapture _capture;
    std::uint64_t _captureAllocationsAtEnd = 0;
    std::uint64_t _nodesAtStart = 0;
    engine::SdlRenderer* _renderer = nullptr;
    SDL_Texture* _frame = nullptr;
    int _width = 0, _height = 0;
    bool _held = false;  // the last frame's draw lists wait for the next beforeFrame
};

bool prepareFiles() {
    const char* tmp = std::getenv("TMPDIR");
    const std::string writable = std::string(tmp ? tmp : "/tmp") + "/gw_bench_drawreplay/";
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setSearchPaths({GW_ASSETS_DIR});
    files.setWritablePath(writable);
    // A fresh data directory: every run starts from the same saved state.
    std::error_code ignored;
    std::filesystem::remove_all(writable, ignored);
    return files.createDirectory(writable);
}

// Frames in which no node was constructed (no bullet, fly, item, emitter or label made): the
// ones that should not allocate at all.
void printQuietFrames(const Figures& f) {
    std::size_t quiet = 0, allocating = 0;
    double most = 0;
    for (std::size_t i = 0; i < f.allocations.size(); ++i) {
        if (f.madeNodes[i]) continue;
        ++quiet;
        if (f.allocations[i] > 0) ++allocating;
        most = std::max(most, f.allocations[i]);
    }
    std::printf("  allocations in frames where nothing new was made: %zu of %zu frames (max %.0f)\n", allocating, quiet,
                most);
}

void printFigures(const Options& options, const Figures& f) {
    const double gameMedian = median(f.gameMs), replayMedian = median(f.replayMs);
    const double gameP99 = percentile(f.gameMs, 0.99), replayP99 = percentile(f.replayMs, 0.99);
    const auto worstAt = std::max_element(f.gameMs.begin(), f.gameMs.end());
    const double worst = *worstAt;
    const auto worstFrame = static_cast<unsigned long long>(worstAt - f.gameMs.begin()) + 2;  // figures start at frame 2
    const std::size_t zeroFrames = static_cast<std::size_t>(std::count(f.allocations.begin(), f.allocations.end(), 0.0));
    std::printf("drawreplay %s: %zu frames (seed %llu)\n", f.driver.c_str(), f.gameMs.size(),
                static_cast<unsigned long long>(options.seed));
    std::printf("  game frame    median %7.3f ms  p99 %7.3f ms  (%.1f fps at the median)\n", gameMedian, gameP99,
                1000.0 / gameMedian);
    std::printf("  bare replay   median %7.3f ms  p99 %7.3f ms\n", replayMedian, replayP99);
    std::printf("  ratio         median %7.3fx    p99 %7.3fx\n", gameMedian / replayMedian, gameP99 / replayP99);
    std::printf("  worst frame after the first %.3f ms = %.2fx the median (frame %llu)\n", worst, worst / gameMedian,
                worstFrame);
    std::printf("  draw lists    median %.0f geometry calls, %.0f triangles, %.0f pixels (%.2f frames' area)\n",
                median(f.calls), median(f.triangles), median(f.pixels), median(f.pixels) / f.framePixels);
    std::printf("  allocations   median %.0f per frame, p99 %.0f, %zu of %zu frames without any\n", median(f.allocations),
                percentile(f.allocations, 0.99), zeroFrames, f.allocations.size());
    printQuietFrames(f);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) return 2;
    if (!options.driver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, options.driver.c_str());
    if (!prepareFiles()) return 1;
    engine::setRandomSeed(options.seed);

    std::unique_ptr<desktop::HostedApp> app = desktop::makeHostedApp();
    app->enableAutoplay();
    Figures figures;
    FrameStart start;
    FrameEnd end(start, figures, options.dumpFrame);
    {
        engine::HostRunOptions runOptions;
        runOptions.maxFrames = options.frames;
        runOptions.fixedStep = true;
        engine::HostApp host(app->application(), runOptions);
        host.addFrameObserver(&end);
        if (engine::FrameObserver* pilot = app->frameObserver()) host.addFrameObserver(pilot);
        host.addFrameObserver(&start);
        int status = 1;
        host.run([&status](int code) { status = code; });
        end.finish();
        if (status != 0) return 1;
    }
    if (figures.gameMs.empty()) {
        std::fprintf(stderr, "bench_drawreplay: nothing was drawn (no display?)\n");
        return 1;
    }
    printFigures(options, figures);
    return 0;
}
