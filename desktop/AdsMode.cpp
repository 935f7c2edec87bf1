/*
 * Translates an ads mode to its command-line word and back through one shared table, so a mode
 * added there works in both directions.
 */
#include "desktop/AdsMode.h"

#include <array>
#include <utility>

namespace desktop {
namespace {

constexpr std::array<std::pair<AdsMode, const char*>, 3> kNames{{{AdsMode::Fill, "fill"}, {AdsMode::Fail, "fail"}, {AdsMode::Off, "off"}}};

}  // namespace

const char* adsModeName(AdsMode mode) {
    for (const auto& [value, name] : kNames) {
        if (value == mode) return name;
    }
    // Reached only by a value that has no row in the table.
    return "?";
}

std::optional<AdsMode> parseAdsMode(const std::string& name) {
    for (const auto& [value, text] : kNames) {
        if (name == text) return value;
    }
    return std::nullopt;
}

}  // namespace desktop
