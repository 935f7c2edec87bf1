#pragma once
#include <optional>
#include <string>

namespace desktop {

// --ads: whether the test ad network fills every request, fails every one (so the core's
// fallbacks run) or answers nothing at all.
enum class AdsMode { Fill, Fail, Off };

const char* adsModeName(AdsMode mode);
std::optional<AdsMode> parseAdsMode(const std::string& name);

}  // namespace desktop
