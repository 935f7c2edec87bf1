package com.games.helper.video;

import com.games.test.JavaSide;

/** The video player's side, for tests. */
public final class VideoHelper {
    private VideoHelper() {}

    public static native void onClickClose();
    public static native void onRotateToland();
    public static native void onRotateToport();
    public static native void onClickFull(boolean flag);

    public static void initVideo() {
        JavaSide.record("VideoHelper.initVideo");
    }

    public static void setVisibleBtClose(boolean visible) {
        JavaSide.record("VideoHelper.setVisibleBtClose", visible);
    }

    public static void setEnableRotate(boolean enable) {
        JavaSide.record("VideoHelper.setEnableRotate", enable);
    }

    public static void setFullScreen(boolean full) {
        JavaSide.record("VideoHelper.setFullScreen", full);
    }

    public static void showProgress(boolean show) {
        JavaSide.record("VideoHelper.showProgress", show);
    }

    public static void fireClickClose() {
        JavaSide.later(VideoHelper::onClickClose);
    }

    public static void fireRotateToland() {
        JavaSide.later(VideoHelper::onRotateToland);
    }

    public static void fireRotateToport() {
        JavaSide.later(VideoHelper::onRotateToport);
    }

    public static void fireClickFull(boolean flag) {
        JavaSide.later(() -> onClickFull(flag));
    }
}
