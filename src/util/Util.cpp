#include "util/Util.h"

#include <sys/time.h>

#include <cinttypes>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Settings.h"
#include "util/StringUtil.h"

namespace {

int countDigits(std::uint64_t magnitude) {
    return std::snprintf(nullptr, 0, "%" PRIu64, magnitude);
}

std::uint64_t magnitudeOf(std::int64_t value) {
    // Negation in unsigned arithmetic is defined for INT64_MIN too.
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

}  // namespace

bool Util::isVn() {
    std::string code = getLanguage();
    StringUtil::lower(code);
    return code.find("vn") != std::string::npos || code.find("vi") != std::string::npos;
}

std::string Util::getLanguage() { return engine::deviceLanguageCode(); }

std::int64_t Util::systemCurrentMilisecond() {
    timeval now{};
    gettimeofday(&now, nullptr);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_usec / 1000;
}

std::int32_t Util::byteToInt(const unsigned char* bytes) {
    const std::uint32_t value = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                                (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
    return static_cast<std::int32_t>(value);
}

int Util::byteToShort(const unsigned char* bytes) { return (bytes[0] << 8) | bytes[1]; }

std::string Util::convertMoneyToString(std::int64_t value) {
    if (value < 0) return "0";
    const std::string digits = engine::formatString("%" PRIu64, static_cast<std::uint64_t>(value));
    const std::size_t lead = digits.size() % 3;
    std::string out = digits.substr(0, lead);
    for (std::size_t pos = lead; pos < digits.size(); pos += 3) {
        if (pos != 0) out += '.';
        out += digits.substr(pos, 3);
    }
    return out;
}

std::string Util::convertMoneyToString2(std::int64_t value) {
    // Digits are counted on the magnitude so that a negative amount keeps its own size class.
    const int digits = countDigits(magnitudeOf(value));
    const float amount = static_cast<float>(value);
    if (digits <= 3) return engine::formatString("%d", static_cast<int>(amount));
    if (digits <= 6) return engine::formatString("%5.2fK", static_cast<double>(amount / 1000.0f));
    if (digits <= 9) return engine::formatString("%5.2fM", static_cast<double>(amount / 1000000.0f));
    if (digits <= 12) return engine::formatString("%5.2fB", static_cast<double>(amount / 1000000000.0f));
    return engine::formatString("%5.2fT", static_cast<double>(amount / 1000000000000.0f));
}

std::string Util::convertTime(int seconds) {
    return engine::formatString("%02d:%02d", seconds / 60, seconds % 60);
}

std::string Util::getUrlFBIcon(const std::string& userId) {
    std::string host = engine::Settings::instance().getStringForKey(kGraphHostKey, kDefaultGraphHost);
    while (!host.empty() && host.back() == '/') host.pop_back();
    // The id comes from outside; encoded, it can only ever be one path segment.
    const std::string segment = StringUtil::UriEncode(userId);
    return host + engine::formatString("/%s/picture?type=large&width=200&height=200", segment.c_str());
}

std::string Util::getUrlAvatar(int /*avatarId*/) { return std::string(); }

std::string Util::getUrlAvatar(int avatarId, int avatarKind, const std::string& userId) {
    if (avatarId < 0 && avatarKind == 1) return getUrlFBIcon(userId);
    return getUrlAvatar(avatarId);
}
