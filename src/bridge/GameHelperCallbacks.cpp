/*
 * Carries the network state from the reporting Java thread to GameHelper on the main thread,
 * captured by value.
 */
#include "bridge/GameHelper.h"
#include "bridge/JavaCallback.h"
#include "bridge/NativeCallbacks.h"

extern "C" JNIEXPORT void JNICALL Java_com_games_helper_game_GameHelper_onChangeNetwork(JNIEnv*, jclass, jint state) {
    JavaCallback("METHOD_GAME: onChangeNetwork").handOff([state] { GameHelper::onChangeNetwork(state); });
}
