#pragma once
#include <cstdint>
#include <string>

// Stateless helpers: language, clock, big-endian byte decoding, number and time formatting.
class Util {
public:
    // --- Language and clock
    // True when the device's language code, lower-cased, contains "vn" or "vi".
    static bool isVn();
    // The device's two-letter language code as the engine reports it.
    static std::string getLanguage();
    // Wall-clock milliseconds since 1970 from the time-of-day clock.
    static std::int64_t systemCurrentMilisecond();

    // --- Big-endian byte decoding; each byte is taken as unsigned.
    static std::int32_t byteToInt(const unsigned char* bytes);
    static int byteToShort(const unsigned char* bytes);  // 0..65535

    // --- Number and text formatting
    // Thousands grouped with ".": 1234567 -> "1.234.567"; negative amounts give "0".
    static std::string convertMoneyToString(std::int64_t value);
    // Short form: up to 3 digits as they are, then "%5.2f" with K, M, B or T.
    static std::string convertMoneyToString2(std::int64_t value);
    // "%02d:%02d" of minutes and seconds; minutes do not wrap at 60.
    static std::string convertTime(int seconds);

    // --- Avatar addresses
    // The social network's picture address of a user. The graph host is the setting
    // kGraphHostKey (default kDefaultGraphHost); the id is percent-encoded into one path segment.
    static std::string getUrlFBIcon(const std::string& userId);
    static std::string getUrlAvatar(int avatarId);
    static std::string getUrlAvatar(int avatarId, int avatarKind, const std::string& userId);

    static constexpr const char* kGraphHostKey = "fbgraphhost";
    static constexpr const char* kDefaultGraphHost = "https://graph.facebook.com";
};
