#include "desktop/DeviceIdentity.h"

#include <cstdio>
#include <random>

#include "desktop/SmallFile.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace desktop {
namespace {

constexpr const char* kPrefix = "desktop-";
constexpr std::size_t kHexDigits = 16;

std::string freshId() {
    std::random_device device;
    const unsigned long long value = (static_cast<unsigned long long>(device()) << 32) ^ device();
    char hex[kHexDigits + 1];
    std::snprintf(hex, sizeof hex, "%016llx", value);
    return std::string(kPrefix) + hex;
}

}  // namespace

bool DeviceIdentity::isDeviceId(const std::string& text) {
    const std::string prefix(kPrefix);
    if (text.size() != prefix.size() + kHexDigits || text.compare(0, prefix.size(), prefix) != 0) return false;
    for (std::size_t i = prefix.size(); i < text.size(); ++i) {
        const char c = text[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string DeviceIdentity::idIn(const std::string& directory) {
    const std::string path = directory + kFileName;
    if (const std::optional<std::string> stored = readSmallFile(path, 64); stored && isDeviceId(*stored)) return *stored;
    std::string id = freshId();
    if (!engine::FileUtils::instance().writeStringToFile(id, path)) engine::log("Desktop: can't keep the device id in %s", path.c_str());
    return id;
}

}  // namespace desktop
