#pragma once
#include <string>

// The device id, from "com/games/activities/GameActivity".
class DeviceHelper {
public:
    // Empty when the Java method is missing or answers null.
    static std::string getDeviceId();
};
