#pragma once
#include <string>

namespace desktop {

// The desktop's device id: made once, from the system's random device (never the game's seeded
// numbers, so a seed repeats with or without it), and kept in the data directory, so it stays the
// same from run to run. White space around the id (an editor's or echo's newline) is no harm; a
// file that does not hold an id is replaced by a new one, with a log line.
class DeviceIdentity {
public:
    static constexpr const char* kFileName = "desktop-device-id";

    // The id kept in `directory` (ending with '/'), made and stored there first if needed.
    static std::string idIn(const std::string& directory);
    // "desktop-" and sixteen lowercase hex digits.
    static bool isDeviceId(const std::string& text);
};

}  // namespace desktop
