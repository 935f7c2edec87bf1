package com.games.helper.game;

import com.games.test.JavaSide;

/** Web, store, rating, sharing, phone and install checks, for tests. */
public final class GameHelper {
    private GameHelper() {}

    public static native void onChangeNetwork(int state);

    public static void openWeb(String url) {
        JavaSide.record("GameHelper.openWeb", url);
    }

    public static void gotoStore(String id) {
        JavaSide.record("GameHelper.gotoStore", id);
    }

    public static void rate() {
        JavaSide.record("GameHelper.rate");
    }

    public static void callPhone(String number) {
        JavaSide.record("GameHelper.callPhone", number);
    }

    public static void shareApp() {
        JavaSide.record("GameHelper.shareApp");
    }

    public static void shareImg(String a, String b) {
        JavaSide.record("GameHelper.shareImg", a, b);
    }

    public static boolean checkInstallStep1(String text) {
        JavaSide.record("GameHelper.checkInstallStep1", text);
        return JavaSide.booleanAnswer("GameHelper.checkInstallStep1", false);
    }

    public static boolean checkInstallStep2(String text) {
        JavaSide.record("GameHelper.checkInstallStep2", text);
        return JavaSide.booleanAnswer("GameHelper.checkInstallStep2", false);
    }

    public static void reSizeImg(byte[] data, int length, String path, int i1, int i2) {
        JavaSide.record("GameHelper.reSizeImg", data, length, path, i1, i2);
    }

    public static void reSizeImg(String path, int i1, int i2) {
        JavaSide.record("GameHelper.reSizeImg", path, i1, i2);
    }

    public static void fireChangeNetwork(int state) {
        JavaSide.later(() -> onChangeNetwork(state));
    }
}
