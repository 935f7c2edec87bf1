/*
 * Reads the device id from its file in the given directory, or makes a random one and writes it
 * there. What the file holds counts only if it passes isDeviceId once the white space around it is
 * cut off, so freshId must keep to the form that isDeviceId tests.
 */
#include "desktop/DeviceIdentity.h"

#include <cstdio>
#include <filesystem>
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
    // One draw fills the upper 32 bits and the other the lower 32, so the XOR merely joins them.
    const unsigned long long value = (static_cast<unsigned long long>(device()) << 32) ^ device();
    char hex[kHexDigits + 1];
    // The zero padding keeps the length fixed: a value of 0xab gives fourteen zeros and "ab".
    // Without it isDeviceId would refuse the id in the next run.
    std::snprintf(hex, sizeof hex, "%016llx", value);
    return std::string(kPrefix) + hex;
}

// Editors and `echo` end the line; the id is what stands between white space.
std::string withoutSurroundingSpace(const std::string& text) {
    constexpr const char* kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

bool DeviceIdentity::isDeviceId(const std::string& text) {
    const std::string prefix(kPrefix);
    // The length is tested first: 8 characters of prefix and 16 digits make 24.
    if (text.size() != prefix.size() + kHexDigits || text.compare(0, prefix.size(), prefix) != 0) return false;
    for (std::size_t i = prefix.size(); i < text.size(); ++i) {
        const char c = text[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string DeviceIdentity::idIn(const std::string& directory) {
    const std::string path = directory + kFileName;
    // With an error code exists() does not throw; a failed check counts as no file.
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        const std::optional<std::string> stored = readSmallFile(path, 64);
        // An unreadable file becomes an empty text, which isDeviceId refuses, so it is replaced
        // like a wrong one.
        const std::string id = stored ? withoutSurroundingSpace(*stored) : "";
        if (isDeviceId(id)) return id;
        engine::log("Desktop: %s holds no device id; a new one replaces it", path.c_str());
    }
    std::string id = freshId();
    // A failed write is only logged: the id still serves this run, but the next run will not find
    // it.
    if (!engine::FileUtils::instance().writeStringToFile(id, path)) engine::log("Desktop: can't keep the device id in %s", path.c_str());
    return id;
}

}  // namespace desktop
