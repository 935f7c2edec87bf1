/*
 * Fetches the device id through a static Java call without arguments; nothing is cached here, so
 * each request goes to Java again.
 */
#include "bridge/DeviceHelper.h"

#include "bridge/JniCall.h"

namespace {
constexpr JavaMethod kGetDeviceId{"com/games/activities/GameActivity", "getDeviceId", "()Ljava/lang/String;", "getDeviceId"};
}

std::string DeviceHelper::getDeviceId() { return JniCall::callStatic<std::string>(kGetDeviceId); }
