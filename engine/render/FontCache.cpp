/*
 * Hands out fonts keyed by file, rounded pixel size and clamped outline, opening each on first
 * request. File bytes sit in a second map, so several sizes of one file share one buffer. The
 * returned pointers belong to the cache and dangle after clear().
 */
#include "engine/render/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlLibraries.h"

namespace engine {

FontCache& FontCache::getInstance() {
    static FontCache cache;
    return cache;
}

std::shared_ptr<const std::vector<std::uint8_t>> FontCache::fileBytes(const std::string& fontFile) {
    auto& bytes = _files[fontFile];
    // An empty read is stored as an empty vector, not as null, so the file is not read again.
    if (!bytes) bytes = std::make_shared<const std::vector<std::uint8_t>>(FileUtils::instance().getDataFromFile(fontFile));
    return bytes;
}

const Font* FontCache::getFont(const std::string& fontFile, float size, int outline) {
    // Sizes that round alike share a font: 23.6 and 24.2 both give 24, and 0.3 is raised to 1.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(size)));
    outline = std::max(0, outline);
    const Key key{fontFile, pixelSize, outline};
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second.get();

    // The slot exists before opening is tried; each early return below leaves it null, and the
    // lookup above then answers null for that key.
    std::unique_ptr<Font>& slot = _fonts[key];
    if (!sdl::ensureFontLibrary()) return nullptr;
    auto bytes = fileBytes(fontFile);
    if (bytes->empty() || bytes->size() > static_cast<std::size_t>(INT_MAX)) {
        log("Label: can't read font %s", fontFile.c_str());
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, pixelSize);
    if (!font) {
        log("Label: can't open font %s: %s", fontFile.c_str(), TTF_GetError());
        return nullptr;
    }
    TTF_SetFontOutline(font, outline);
    slot = std::make_unique<Font>(std::move(bytes), font, outline);
    return slot.get();
}

std::size_t FontCache::getFontCount() const {
    return static_cast<std::size_t>(std::count_if(_fonts.begin(), _fonts.end(), [](const auto& e) { return e.second != nullptr; }));
}

void FontCache::clear() {
    _fonts.clear();
    _files.clear();
}

}  // namespace engine
