/*
 * Fetches the device id with a static Java call each time; nothing is cached here.
 */
#include "bridge/DeviceHelper.h"

#include "bridge/JavaClasses.h"
#include "bridge/JniCall.h"

using javaclass::kGameActivity;

namespace {
constexpr JavaMethod kGetDeviceId{kGameActivity, "getDeviceId", "()Ljava/lang/String;", "getDeviceId"};
}

std::string DeviceHelper::getDeviceId() { return JniCall::callStatic<std::string>(kGetDeviceId); }
