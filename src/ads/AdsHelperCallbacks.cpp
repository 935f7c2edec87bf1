/*
 * Receives ad events from Java through JNI and forwards them to AdvHelper. Each function captures
 * its integers by value in a lambda and gives that to a labelled JavaCallback, so the work does
 * not depend on the JNI call's arguments. The exported names must match the Java package, class
 * and method, and extern "C" keeps them unmangled for that lookup.
 */
#include "ads/AdvHelper.h"
#include "bridge/JavaCallback.h"
#include "bridge/NativeCallbacks.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_games_helper_ads_AdsHelper_enableAds(JNIEnv*, jclass, jint state) {
    // Only a state of 1 enables ads; other values pass false.
    JavaCallback("Adv: _enableAds").handOff([state] { AdvHelper::enableAds(state == 1); });
}

JNIEXPORT void JNICALL Java_com_games_helper_ads_AdsHelper_onShowFull(JNIEnv*, jclass, jint status, jint network) {
    JavaCallback("Adv: onShowFull").handOff([status, network] { AdvHelper::onShowFull(status, network); });
}

JNIEXPORT void JNICALL Java_com_games_helper_ads_AdsHelper_onShowGift(JNIEnv*, jclass, jint status, jint network) {
    JavaCallback("Adv: onShowGift").handOff([status, network] { AdvHelper::onShowGift(status, network); });
}

JNIEXPORT void JNICALL Java_com_games_helper_ads_AdsHelper_onShowBanner(JNIEnv*, jclass, jint status, jint value) {
    JavaCallback("Adv: onShowBanner").handOff([status, value] { AdvHelper::onShowBanner(status, value); });
}

JNIEXPORT void JNICALL Java_com_games_helper_ads_AdsHelper_onShowNative(JNIEnv*, jclass, jint status, jint network) {
    JavaCallback("Adv: onShowNative").handOff([status, network] { AdvHelper::onShowNative(status, network); });
}

}  // extern "C"
