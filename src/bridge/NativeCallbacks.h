#pragma once
#include <jni.h>

// Every native method that the Java side calls, exported under its JNI name. On a phone the JVM
// finds them by name in the loaded library; an in-process desktop JVM gets them through
// NativeCallbacks::registerAll. Each is defined beside the bridge it serves.
extern "C" {
JNIEXPORT void JNICALL Java_com_games_helper_ads_AdsHelper_enableAds(JNIEnv* env, jclass cls, jint state);
JNIEXPORT void JNICALL Java_com_games_helper_ads_AdsHelper_onShowFull(JNIEnv* env, jclass cls, jint status, jint network);
JNIEXPORT void JNICALL Java_com_games_helper_ads_AdsHelper_onShowGift(JNIEnv* env, jclass cls, jint status, jint network);
JNIEXPORT void JNICALL Java_com_games_helper_ads_AdsHelper_onShowBanner(JNIEnv* env, jclass cls, jint status, jint value);
JNIEXPORT void JNICALL Java_com_games_helper_ads_AdsHelper_onShowNative(JNIEnv* env, jclass cls, jint status, jint network);
JNIEXPORT void JNICALL Java_com_games_helper_fir_FIRDatabaseHelper_onGetStepShowAds(JNIEnv* env, jclass cls, jstring fullSteps,
                                                                                    jstring nativeSteps, jlong total, jlong deltaMs);
JNIEXPORT void JNICALL Java_com_games_helper_game_GameHelper_onChangeNetwork(JNIEnv* env, jclass cls, jint state);
JNIEXPORT void JNICALL Java_com_games_helper_fb_FBHelper_onLogin(JNIEnv* env, jclass cls, jint status, jstring s1, jstring s2,
                                                                 jstring s3, jstring s4);
JNIEXPORT void JNICALL Java_com_games_helper_fb_FBHelper_onGameinvite(JNIEnv* env, jclass cls, jstring ids);
JNIEXPORT void JNICALL Java_com_games_helper_fb_FBHelper_onGameChallenge(JNIEnv* env, jclass cls, jstring text);
JNIEXPORT void JNICALL Java_com_games_helper_fb_FBHelper_onAppinvite(JNIEnv* env, jclass cls, jboolean flag);
JNIEXPORT void JNICALL Java_com_games_helper_fb_FBHelper_onLike(JNIEnv* env, jclass cls, jboolean flag);
JNIEXPORT void JNICALL Java_com_games_helper_fb_FBHelper_onGetScores(JNIEnv* env, jclass cls, jint status, jstring json);
JNIEXPORT void JNICALL Java_com_games_helper_fb_FBHelper_onSubmitScore(JNIEnv* env, jclass cls, jint score);
JNIEXPORT void JNICALL Java_com_games_helper_video_VideoHelper_onClickClose(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_com_games_helper_video_VideoHelper_onRotateToland(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_com_games_helper_video_VideoHelper_onRotateToport(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_com_games_helper_video_VideoHelper_onClickFull(JNIEnv* env, jclass cls, jboolean flag);
JNIEXPORT void JNICALL Java_com_games_helper_audio_AudioHelper_onRecord(JNIEnv* env, jclass cls, jint count, jfloatArray samples);
}

class NativeCallbacks {
public:
    // Binds every callback to its Java class with RegisterNatives. True when all nineteen were
    // bound; each class or declaration that does not fit is logged.
    static bool registerAll();
};
