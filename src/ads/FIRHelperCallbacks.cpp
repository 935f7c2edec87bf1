#include <cstdint>

#include "ads/FIRHelper.h"
#include "bridge/JavaCallback.h"
#include "bridge/NativeCallbacks.h"

namespace {
// The Java side passes the two numbers as longs; only their low 32 bits count, as a signed int.
int low32(jlong value) { return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value))); }
}  // namespace

extern "C" JNIEXPORT void JNICALL Java_com_games_helper_fir_FIRDatabaseHelper_onGetStepShowAds(
    JNIEnv* env, jclass, jstring fullSteps, jstring nativeSteps, jlong total, jlong deltaMs) {
    JavaCallback callback("FIR: onGetStepShowAds");
    callback.handOff([fullText = JavaCallback::copy(env, fullSteps), nativeText = JavaCallback::copy(env, nativeSteps),
                      total = low32(total), deltaMs = low32(deltaMs)] {
        FIRHelper::onGetStepShowAds(fullText, nativeText, total, deltaMs);
    });
}
