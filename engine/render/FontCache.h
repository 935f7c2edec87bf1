#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Font.h"

namespace engine {

// Fonts by file, pixel size and outline width, each opened once. Files are read through FileUtils.
// A file that cannot be opened is logged once and remembered as missing. Main thread only.
class FontCache {
public:
    static FontCache& getInstance();

    // Null when the file is missing or is not a font.
    const Font* getFont(const std::string& fontFile, float size, int outline = 0);
    // Open fonts (each file, size and outline counts once).
    std::size_t getFontCount() const;
    // Closes every font; only while no label uses one (tests).
    void clear();

private:
    FontCache() = default;
    std::shared_ptr<const std::vector<std::uint8_t>> fileBytes(const std::string& fontFile);

    using Key = std::tuple<std::string, int, int>;
    std::map<Key, std::unique_ptr<Font>> _fonts;  // null: could not be opened
    std::map<std::string, std::shared_ptr<const std::vector<std::uint8_t>>> _files;
};

}  // namespace engine
