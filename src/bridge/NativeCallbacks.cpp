/*
 * Binds native functions to the static tables of the Java helper classes, one row of kEntries at a
 * time. registerAll fetches the JNI environment and walks the table; registerOne looks up the
 * row's class, registers its single method and logs a misfit. A failed row does not stop the
 * others, and the results are folded into one bool.
 */
#include "bridge/NativeCallbacks.h"

#include <iterator>

#include "engine/base/Log.h"
#include "engine/platform/jni/JavaVm.h"

namespace {

// Pairs one method with its class, so a row can be registered, and can fail, without touching
// other rows of the same class.
struct NativeEntry {
    const char* classPath;
    JNINativeMethod method;
};

// The cast to void* hides the function's parameters from the compiler, so the signature string
// must be matched to them by hand: "(I[F)V" stands for a jint and a jfloatArray after env and cls.
// The const_casts are there because the desktop jni.h declares both text fields as plain char*.
#define GW_NATIVE(classPath, javaName, signature, function) \
    NativeEntry { classPath, { const_cast<char*>(javaName), const_cast<char*>(signature), reinterpret_cast<void*>(&function) } }

constexpr const char* kAds = "com/games/helper/ads/AdsHelper";
constexpr const char* kFir = "com/games/helper/fir/FIRDatabaseHelper";
constexpr const char* kGame = "com/games/helper/game/GameHelper";
constexpr const char* kFb = "com/games/helper/fb/FBHelper";
constexpr const char* kVideo = "com/games/helper/video/VideoHelper";
constexpr const char* kAudio = "com/games/helper/audio/AudioHelper";

const NativeEntry kEntries[] = {
    GW_NATIVE(kAds, "enableAds", "(I)V", Java_com_games_helper_ads_AdsHelper_enableAds),
    GW_NATIVE(kAds, "onShowFull", "(II)V", Java_com_games_helper_ads_AdsHelper_onShowFull),
    GW_NATIVE(kAds, "onShowGift", "(II)V", Java_com_games_helper_ads_AdsHelper_onShowGift),
    GW_NATIVE(kAds, "onShowBanner", "(II)V", Java_com_games_helper_ads_AdsHelper_onShowBanner),
    GW_NATIVE(kAds, "onShowNative", "(II)V", Java_com_games_helper_ads_AdsHelper_onShowNative),
    GW_NATIVE(kFir, "onGetStepShowAds", "(Ljava/lang/String;Ljava/lang/String;JJ)V",
              Java_com_games_helper_fir_FIRDatabaseHelper_onGetStepShowAds),
    GW_NATIVE(kGame, "onChangeNetwork", "(I)V", Java_com_games_helper_game_GameHelper_onChangeNetwork),
    GW_NATIVE(kFb, "onLogin", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
              Java_com_games_helper_fb_FBHelper_onLogin),
    GW_NATIVE(kFb, "onGameinvite", "(Ljava/lang/String;)V", Java_com_games_helper_fb_FBHelper_onGameinvite),
    GW_NATIVE(kFb, "onGameChallenge", "(Ljava/lang/String;)V", Java_com_games_helper_fb_FBHelper_onGameChallenge),
    GW_NATIVE(kFb, "onAppinvite", "(Z)V", Java_com_games_helper_fb_FBHelper_onAppinvite),
    GW_NATIVE(kFb, "onLike", "(Z)V", Java_com_games_helper_fb_FBHelper_onLike),
    GW_NATIVE(kFb, "onGetScores", "(ILjava/lang/String;)V", Java_com_games_helper_fb_FBHelper_onGetScores),
    GW_NATIVE(kFb, "onSubmitScore", "(I)V", Java_com_games_helper_fb_FBHelper_onSubmitScore),
    GW_NATIVE(kVideo, "onClickClose", "()V", Java_com_games_helper_video_VideoHelper_onClickClose),
    GW_NATIVE(kVideo, "onRotateToland", "()V", Java_com_games_helper_video_VideoHelper_onRotateToland),
    GW_NATIVE(kVideo, "onRotateToport", "()V", Java_com_games_helper_video_VideoHelper_onRotateToport),
    GW_NATIVE(kVideo, "onClickFull", "(Z)V", Java_com_games_helper_video_VideoHelper_onClickFull),
    GW_NATIVE(kAudio, "onRecord", "(I[F)V", Java_com_games_helper_audio_AudioHelper_onRecord),
};

#undef GW_NATIVE
// A row added or lost stops the build here; change the number together with the table.
static_assert(std::size(kEntries) == 19, "the Java side declares nineteen native callbacks");

bool registerOne(JNIEnv* env, const NativeEntry& entry) {
    jclass cls = engine::jni::JavaVm::findClass(env, entry.classPath);
    if (!cls) {
        engine::log("Native callbacks: no class %s", entry.classPath);
        return false;
    }
    const bool bound = env->RegisterNatives(cls, &entry.method, 1) == JNI_OK;
    if (!bound) {
        // The failed call leaves a Java exception pending, and the next row's class lookup must
        // not run under one.
        env->ExceptionClear();  // NoSuchMethodError: the Java declaration differs
        engine::log("Native callbacks: %s has no native %s%s", entry.classPath, entry.method.name, entry.method.signature);
    }
    // Each row looks its class up afresh, so without this the local references would pile up over
    // the loop.
    env->DeleteLocalRef(cls);
    return bound;
}

}  // namespace

bool NativeCallbacks::registerAll() {
    JNIEnv* env = engine::jni::JavaVm::currentEnv();
    if (!env) return false;
    bool all = true;
    // registerOne stands left of && so that it runs even when all is already false. If row 3
    // fails, rows 4 to 19 are still tried and the result stays false.
    for (const NativeEntry& entry : kEntries) all = registerOne(env, entry) && all;
    return all;
}
