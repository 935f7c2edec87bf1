#pragma once
#include <string>

// The device id, from javaclass::kGameActivity.
class DeviceHelper {
public:
    // Empty when the Java method is missing or answers null.
    static std::string getDeviceId();
};
