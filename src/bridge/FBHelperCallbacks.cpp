/*
 * Receives the Java side's social network results on the calling Java thread and passes them to
 * FBHelper on the main thread. Each export writes its log line first, then captures its arguments
 * by value in the work it hands off, so the work needs neither the JNI environment nor a Java
 * reference when it runs.
 */
#include "bridge/FBHelper.h"
#include "bridge/JavaCallback.h"
#include "bridge/NativeCallbacks.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_games_helper_fb_FBHelper_onLogin(JNIEnv* env, jclass, jint status, jstring s1, jstring s2,
                                                                 jstring s3, jstring s4) {
    JavaCallback callback("FaceBookCallback: _onLoginFb");
    // The strings are copied while the closure is built, still inside the native call: a jstring
    // argument is a local reference that ends when this function returns, and env belongs to this
    // thread.
    callback.handOff([status, a = JavaCallback::copy(env, s1), b = JavaCallback::copy(env, s2), c = JavaCallback::copy(env, s3),
                      d = JavaCallback::copy(env, s4)] { FBHelper::getInstance()->onLogin(status, a, b, c, d); });
}

JNIEXPORT void JNICALL Java_com_games_helper_fb_FBHelper_onGameinvite(JNIEnv* env, jclass, jstring ids) {
    JavaCallback callback("FaceBookCallback: onGameinvite");
    // The id list crosses as one text; onGameInvite splits it on the main thread.
    callback.handOff([text = JavaCallback::copy(env, ids)] { FBHelper::getInstance()->onGameInvite(text); });
}

// The challenge result has no handler: its whole effect is the log line.
JNIEXPORT void JNICALL Java_com_games_helper_fb_FBHelper_onGameChallenge(JNIEnv*, jclass, jstring) {
    JavaCallback callback("FaceBookCallback: onGameChallenge");
}

JNIEXPORT void JNICALL Java_com_games_helper_fb_FBHelper_onAppinvite(JNIEnv*, jclass, jboolean flag) {
    // The temporary logs in its constructor and lives until handOff has posted the work; the
    // closure does not refer to it.
    JavaCallback("FaceBookCallback: onAppinvite").handOff([flag = flag != JNI_FALSE] { FBHelper::getInstance()->onAppInvite(flag); });
}

JNIEXPORT void JNICALL Java_com_games_helper_fb_FBHelper_onLike(JNIEnv*, jclass, jboolean flag) {
    JavaCallback("FaceBookCallback: onLikeFB").handOff([flag = flag != JNI_FALSE] { FBHelper::getInstance()->onLikeFB(flag); });
}

JNIEXPORT void JNICALL Java_com_games_helper_fb_FBHelper_onGetScores(JNIEnv* env, jclass, jint status, jstring json) {
    JavaCallback callback("FaceBookCallback: _onGetLeaderboard");
    // Only the copy is made here; the JSON is parsed later by onGetScores on the main thread.
    callback.handOff([status, text = JavaCallback::copy(env, json)] { FBHelper::getInstance()->onGetScores(status, text); });
}

JNIEXPORT void JNICALL Java_com_games_helper_fb_FBHelper_onSubmitScore(JNIEnv*, jclass, jint score) {
    JavaCallback("FaceBookCallback: _onSubmitScore").handOff([score] { FBHelper::getInstance()->onSubmitScore(score); });
}

}  // extern "C"
