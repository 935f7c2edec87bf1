/*
 * Receives the video callbacks from Java and hands each one to the VideoHelper hook of the same
 * name through JavaCallback. The lambdas capture neither the environment nor the class reference,
 * which are valid only during the JNI call.
 */
#include "bridge/JavaCallback.h"
#include "bridge/NativeCallbacks.h"
#include "bridge/VideoHelper.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_games_helper_video_VideoHelper_onClickClose(JNIEnv*, jclass) {
    JavaCallback("VD: onClickClose").handOff([] { VideoHelper::onClickClose(); });
}

JNIEXPORT void JNICALL Java_com_games_helper_video_VideoHelper_onRotateToland(JNIEnv*, jclass) {
    JavaCallback("VD: onRotateToland").handOff([] { VideoHelper::onRotateToland(); });
}

JNIEXPORT void JNICALL Java_com_games_helper_video_VideoHelper_onRotateToport(JNIEnv*, jclass) {
    JavaCallback("VD: onRotateToport").handOff([] { VideoHelper::onRotateToport(); });
}

// The only callback without a log line.
JNIEXPORT void JNICALL Java_com_games_helper_video_VideoHelper_onClickFull(JNIEnv*, jclass, jboolean flag) {
    // The flag is turned into a bool before the capture, so a nonzero jboolean counts as true.
    JavaCallback(nullptr).handOff([full = flag != JNI_FALSE] { VideoHelper::onClickFull(full); });
}

}  // extern "C"
