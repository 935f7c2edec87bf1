#include <algorithm>
#include <optional>
#include <vector>

#include "bridge/AudioHelper.h"
#include "bridge/JavaCallback.h"
#include "bridge/NativeCallbacks.h"

namespace {

// The block's samples, copied while the Java array is pinned. Never more than the array holds,
// whatever count the Java side passes; nothing when there are no elements to be had.
std::optional<std::vector<float>> copySamples(JNIEnv* env, jint count, jfloatArray samples) {
    if (!env || !samples) return std::nullopt;
    jfloat* elements = env->GetFloatArrayElements(samples, nullptr);
    if (!elements) {
        env->ExceptionClear();
        return std::nullopt;
    }
    const jsize usable = std::clamp<jsize>(count, 0, env->GetArrayLength(samples));
    std::vector<float> copy(elements, elements + usable);
    env->ReleaseFloatArrayElements(samples, elements, JNI_ABORT);  // read-only: nothing goes back
    return copy;
}

}  // namespace

extern "C" JNIEXPORT void JNICALL Java_com_games_helper_audio_AudioHelper_onRecord(JNIEnv* env, jclass, jint count,
                                                                                    jfloatArray samples) {
    JavaCallback callback("FaceBookCallback: onRecord");
    std::optional<std::vector<float>> copied = copySamples(env, count, samples);
    if (!copied) return;
    callback.handOff([block = std::move(*copied)] {
        AudioHelper::getInstance()->onRecord(block.data(), static_cast<int>(block.size()));
    });
}
