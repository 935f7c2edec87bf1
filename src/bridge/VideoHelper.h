#pragma once

// The video player of the Java side (javaclass::kVideoHelper). Its callbacks reach
// empty hooks in this game.
class VideoHelper {
public:
    // Holds nothing; kept for callers that reach the bridge through an instance.
    static VideoHelper* getInstance();

    static void initVideo();
    static void setVisibleBtClose(bool visible);
    static void setEnableRotate(bool enable);
    static void setFullScreen(bool full);
    static void showProgress(bool show);
    // Neither reaches the Java side: the close button is the Java side's own.
    static void showBtClose();
    static bool isShowBtClose();

    static void onClickClose();
    static void onRotateToland();
    static void onRotateToport();
    static void onClickFull(bool full);
};
