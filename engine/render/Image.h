#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Decoded pixels: RGBA8, straight alpha, first row on top. A plain value (not a Ref) so that a
// worker thread can decode one and hand it to the main thread without touching reference counts.
class Image {
public:
    // The largest picture decode() accepts, on either side: more than any asset needs, and a
    // 64 MB ceiling on the pixels of one picture from outside.
    static constexpr int kMaxSide = 4096;
    static constexpr std::size_t kMaxBytes = std::size_t{kMaxSide} * kMaxSide * 4;

    Image() = default;
    Image(int width, int height, std::vector<std::uint8_t> pixels);

    // PNG or JPEG bytes (detected from the header); nullopt with a log line otherwise, also for a
    // picture over kMaxSide, which is refused before its pixels are allocated.
    // Safe to call from any thread.
    static std::optional<Image> decode(const std::uint8_t* data, std::size_t size);
    // Whether a picture of that size may be decoded; logs one line when it may not.
    static bool withinSizeLimit(std::uint64_t width, std::uint64_t height);

    // Writes a PNG file; false (with a log line) on failure.
    bool saveToPNG(const std::string& path) const;

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    const std::vector<std::uint8_t>& getPixels() const { return _pixels; }
    std::vector<std::uint8_t> takePixels() && { return std::move(_pixels); }
    bool empty() const { return _width == 0 || _height == 0; }

    struct Pixel {
        std::uint8_t r, g, b, a;
        bool operator==(const Pixel&) const = default;
    };
    // (x, y) in pixels from the top-left corner; must be inside the image.
    Pixel pixelAt(int x, int y) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
};

}  // namespace engine
