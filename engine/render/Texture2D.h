#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {

// A picture in memory: RGBA8 pixels, straight (not premultiplied) alpha, first row on top.
// Backends upload it lazily the first time it is drawn, so headless runs never touch a GPU.
class Image;

class Texture2D : public Ref {
public:
    static Texture2D* createWithRGBA(int width, int height, std::vector<std::uint8_t> pixels);
    // Decodes PNG or JPEG bytes; null (with a log line) when they do not decode.
    static Texture2D* createWithImageData(const std::uint8_t* data, std::size_t size);
    // Takes over the pixels of a decoded image; null for an empty image.
    static Texture2D* createWithImage(Image image);

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    Size getContentSize() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    const std::vector<std::uint8_t>& getPixels() const { return _pixels; }
    // Every pixel fully opaque: drawn without blending, it looks the same.
    bool isOpaque() const { return _opaque; }
    // The part of the picture that can show (see VisibleTexels.h); drawing the rest adds nothing.
    const Rect& getVisibleRect() const { return _visibleRect; }
    // Bumped when the pixels change so backends re-upload.
    std::uint64_t getGeneration() const { return _generation; }
    // Process-unique id; backends key their uploads by it, never by address. Backends learn of a
    // texture's end through TextureLifetime.
    std::uint64_t getId() const { return _id; }
    const std::string& getKey() const { return _key; }
    void setKey(const std::string& key) { _key = key; }

private:
    Texture2D(int width, int height, std::vector<std::uint8_t> pixels);
    ~Texture2D() override;

    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
    bool _opaque;
    Rect _visibleRect;
    std::uint64_t _generation = 1;
    std::uint64_t _id;
    std::string _key;
};

}  // namespace engine
