/*
 * Passes video commands to static Java methods through JniCall, each described by a constant that
 * holds class, name and signature. The on... hooks take the opposite direction and have empty
 * bodies. No player state is kept here.
 */
#include "bridge/VideoHelper.h"

#include "bridge/JniCall.h"

namespace {

constexpr const char* kVideo = "com/games/helper/video/VideoHelper";

// The signature must fit the arguments given to callStatic below: "()V" goes with none, "(Z)V"
// with one bool.
constexpr JavaMethod kInitVideo{kVideo, "initVideo", "()V", "initVideo"};
constexpr JavaMethod kSetVisibleBtClose{kVideo, "setVisibleBtClose", "(Z)V", "setVisibleBtClose"};
constexpr JavaMethod kSetEnableRotate{kVideo, "setEnableRotate", "(Z)V", "setEnableRotate"};
constexpr JavaMethod kSetFullScreen{kVideo, "setFullScreen", "(Z)V", "setFullScreen"};
constexpr JavaMethod kShowProgress{kVideo, "showProgress", "(Z)V", "showProgress"};

}  // namespace

VideoHelper* VideoHelper::getInstance() {
    static VideoHelper instance;
    return &instance;
}

void VideoHelper::initVideo() { JniCall::callStatic(kInitVideo); }
void VideoHelper::setVisibleBtClose(bool visible) { JniCall::callStatic(kSetVisibleBtClose, visible); }
void VideoHelper::setEnableRotate(bool enable) { JniCall::callStatic(kSetEnableRotate, enable); }
void VideoHelper::setFullScreen(bool full) { JniCall::callStatic(kSetFullScreen, full); }
void VideoHelper::showProgress(bool show) { JniCall::callStatic(kShowProgress, show); }
void VideoHelper::showBtClose() {}
// Stays false even after setVisibleBtClose(true), because that call stores nothing on this side.
bool VideoHelper::isShowBtClose() { return false; }

void VideoHelper::onClickClose() {}
void VideoHelper::onRotateToland() {}
void VideoHelper::onRotateToport() {}
void VideoHelper::onClickFull(bool /*full*/) {}
