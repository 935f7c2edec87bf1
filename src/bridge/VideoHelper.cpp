/*
 * Forwards the video player's commands to static Java methods through JniCall, one JavaMethod
 * constant per command. The callback hooks and the close button pair do nothing and never reach
 * Java.
 */
#include "bridge/VideoHelper.h"

#include "bridge/JavaClasses.h"
#include "bridge/JniCall.h"

using javaclass::kVideoHelper;

namespace {

// JniCall compares each signature with the C++ argument types before calling: "(Z)V" needs exactly
// one bool, and passing an int would be logged as a misfit and not called.
constexpr JavaMethod kInitVideo{kVideoHelper, "initVideo", "()V", "initVideo"};
constexpr JavaMethod kSetVisibleBtClose{kVideoHelper, "setVisibleBtClose", "(Z)V", "setVisibleBtClose"};
constexpr JavaMethod kSetEnableRotate{kVideoHelper, "setEnableRotate", "(Z)V", "setEnableRotate"};
constexpr JavaMethod kSetFullScreen{kVideoHelper, "setFullScreen", "(Z)V", "setFullScreen"};
constexpr JavaMethod kShowProgress{kVideoHelper, "showProgress", "(Z)V", "showProgress"};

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
bool VideoHelper::isShowBtClose() { return false; }

void VideoHelper::onClickClose() {}
void VideoHelper::onRotateToland() {}
void VideoHelper::onRotateToport() {}
void VideoHelper::onClickFull(bool /*full*/) {}
