/*
 * Binds the C++ callbacks to their Java classes from one table, for a JVM that does not find them
 * by name in a loaded library. registerAll takes the calling thread's JNIEnv and passes each table
 * row to registerOne, which finds the class and registers that single method. A row that fails is
 * logged and lowers the overall result, but the remaining rows are still tried.
 */
#include "bridge/NativeCallbacks.h"

#include <iterator>

#include "bridge/JavaClasses.h"
#include "engine/base/Log.h"
#include "engine/platform/jni/JavaVm.h"

using javaclass::kAdsHelper;
using javaclass::kAudioHelper;
using javaclass::kFBHelper;
using javaclass::kFIRDatabaseHelper;
using javaclass::kGameHelper;
using javaclass::kVideoHelper;

namespace {

struct NativeEntry {
    const char* classPath;
    JNINativeMethod method;
};

// The cast to void* drops the function's type, so the compiler cannot check a signature against
// the C++ parameters. They must be kept equal by hand: "(Ljava/lang/String;Ljava/lang/String;JJ)V"
// stands for two jstring and two jlong parameters after env and cls.
#define GW_NATIVE(classPath, javaName, signature, function) \
    NativeEntry { classPath, { const_cast<char*>(javaName), const_cast<char*>(signature), reinterpret_cast<void*>(&function) } }

const NativeEntry kEntries[] = {
    GW_NATIVE(kAdsHelper, "enableAds", "(I)V", Java_com_games_helper_ads_AdsHelper_enableAds),
    GW_NATIVE(kAdsHelper, "onShowFull", "(II)V", Java_com_games_helper_ads_AdsHelper_onShowFull),
    GW_NATIVE(kAdsHelper, "onShowGift", "(II)V", Java_com_games_helper_ads_AdsHelper_onShowGift),
    GW_NATIVE(kAdsHelper, "onShowBanner", "(II)V", Java_com_games_helper_ads_AdsHelper_onShowBanner),
    GW_NATIVE(kAdsHelper, "onShowNative", "(II)V", Java_com_games_helper_ads_AdsHelper_onShowNative),
    GW_NATIVE(kFIRDatabaseHelper, "onGetStepShowAds", "(Ljava/lang/String;Ljava/lang/String;JJ)V",
              Java_com_games_helper_fir_FIRDatabaseHelper_onGetStepShowAds),
    GW_NATIVE(kGameHelper, "onChangeNetwork", "(I)V", Java_com_games_helper_game_GameHelper_onChangeNetwork),
    GW_NATIVE(kFBHelper, "onLogin", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
              Java_com_games_helper_fb_FBHelper_onLogin),
    GW_NATIVE(kFBHelper, "onGameinvite", "(Ljava/lang/String;)V", Java_com_games_helper_fb_FBHelper_onGameinvite),
    GW_NATIVE(kFBHelper, "onGameChallenge", "(Ljava/lang/String;)V", Java_com_games_helper_fb_FBHelper_onGameChallenge),
    GW_NATIVE(kFBHelper, "onAppinvite", "(Z)V", Java_com_games_helper_fb_FBHelper_onAppinvite),
    GW_NATIVE(kFBHelper, "onLike", "(Z)V", Java_com_games_helper_fb_FBHelper_onLike),
    GW_NATIVE(kFBHelper, "onGetScores", "(ILjava/lang/String;)V", Java_com_games_helper_fb_FBHelper_onGetScores),
    GW_NATIVE(kFBHelper, "onSubmitScore", "(I)V", Java_com_games_helper_fb_FBHelper_onSubmitScore),
    GW_NATIVE(kVideoHelper, "onClickClose", "()V", Java_com_games_helper_video_VideoHelper_onClickClose),
    GW_NATIVE(kVideoHelper, "onRotateToland", "()V", Java_com_games_helper_video_VideoHelper_onRotateToland),
    GW_NATIVE(kVideoHelper, "onRotateToport", "()V", Java_com_games_helper_video_VideoHelper_onRotateToport),
    GW_NATIVE(kVideoHelper, "onClickFull", "(Z)V", Java_com_games_helper_video_VideoHelper_onClickFull),
    GW_NATIVE(kAudioHelper, "onRecord", "(I[F)V", Java_com_games_helper_audio_AudioHelper_onRecord),
};

#undef GW_NATIVE
// Adding or removing a row stops the build until this count is changed with it.
static_assert(std::size(kEntries) == 19, "the Java side declares nineteen native callbacks");

bool registerOne(JNIEnv* env, const NativeEntry& entry) {
    jclass cls = engine::jni::JavaVm::findClass(env, entry.classPath);
    if (!cls) {
        engine::log("Native callbacks: no class %s", entry.classPath);
        return false;
    }
    // Registered one method at a time, so a declaration that differs costs only its own row and
    // the log can name it.
    const bool bound = env->RegisterNatives(cls, &entry.method, 1) == JNI_OK;
    if (!bound) {
        env->ExceptionClear();  // NoSuchMethodError: the Java declaration differs
        engine::log("Native callbacks: %s has no native %s%s", entry.classPath, entry.method.name, entry.method.signature);
    }
    // Released per row; otherwise the loop would hold a class reference for each row until control
    // returned to Java.
    env->DeleteLocalRef(cls);
    return bound;
}

}  // namespace

bool NativeCallbacks::registerAll() {
    JNIEnv* env = engine::jni::JavaVm::currentEnv();
    if (!env) return false;
    bool all = true;
    // registerOne stands left of && so that it still runs once all is false.
    for (const NativeEntry& entry : kEntries) all = registerOne(env, entry) && all;
    return all;
}
