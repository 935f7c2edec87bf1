package com.games.helper.ads;

import com.games.test.JavaSide;
import java.util.HashMap;
import java.util.Map;

/** The ad networks' side, for tests: records each request and answers as the test has set. */
public final class AdsHelper {
    private static final Map<Integer, Integer> fullAnswers = new HashMap<>();
    private static final Map<Integer, Integer> giftAnswers = new HashMap<>();
    private static final Map<Integer, Integer> nativeAnswers = new HashMap<>();

    private AdsHelper() {}

    public static native void enableAds(int state);
    public static native void onShowFull(int status, int network);
    public static native void onShowGift(int status, int network);
    public static native void onShowBanner(int status, int value);
    public static native void onShowNative(int status, int network);

    /** From now on a request to this network answers with this status, on another thread. */
    public static synchronized void answerFull(int network, int status) {
        fullAnswers.put(network, status);
    }

    public static synchronized void answerGift(int network, int status) {
        giftAnswers.put(network, status);
    }

    public static synchronized void answerNative(int network, int status) {
        nativeAnswers.put(network, status);
    }

    private static synchronized Integer answerFor(Map<Integer, Integer> answers, int network) {
        return answers.get(network);
    }

    public static void showAdFull(int network, boolean flag) {
        JavaSide.record("AdsHelper.showAdFull", network, flag);
        Integer status = answerFor(fullAnswers, network);
        if (status != null) JavaSide.later(() -> onShowFull(status, network));
    }

    public static void showGift(int network) {
        JavaSide.record("AdsHelper.showGift", network);
        Integer status = answerFor(giftAnswers, network);
        if (status != null) JavaSide.later(() -> onShowGift(status, network));
    }

    public static void showNative(int network, int kind) {
        JavaSide.record("AdsHelper.showNative", network, kind);
        Integer status = answerFor(nativeAnswers, network);
        if (status != null) JavaSide.later(() -> onShowNative(status, network));
    }

    public static void loadFullIfNeed(int network) {
        JavaSide.record("AdsHelper.loadFullIfNeed", network);
    }

    public static void loadGiftIfNeed(int network) {
        JavaSide.record("AdsHelper.loadGiftIfNeed", network);
    }

    public static void loadNativeIfNeed(int network) {
        JavaSide.record("AdsHelper.loadNativeIfNeed", network);
    }

    public static boolean isGiftForShow() {
        JavaSide.record("AdsHelper.isGiftForShow");
        return JavaSide.booleanAnswer("AdsHelper.isGiftForShow", false);
    }

    public static void showBanner(int position) {
        JavaSide.record("AdsHelper.showBanner", position);
    }

    public static void hideBanner() {
        JavaSide.record("AdsHelper.hideBanner");
    }

    public static boolean isSHowbanner() {
        JavaSide.record("AdsHelper.isSHowbanner");
        return JavaSide.booleanAnswer("AdsHelper.isSHowbanner", false);
    }

    public static int getHeightBanner() {
        JavaSide.record("AdsHelper.getHeightBanner");
        return JavaSide.intAnswer("AdsHelper.getHeightBanner", 0);
    }

    public static void hideNative() {
        JavaSide.record("AdsHelper.hideNative");
    }

    // A test delivers any callback through these, each on another Java thread.
    public static void fireEnableAds(int state) {
        JavaSide.later(() -> enableAds(state));
    }

    public static void fireShowFull(int status, int network) {
        JavaSide.later(() -> onShowFull(status, network));
    }

    public static void fireShowGift(int status, int network) {
        JavaSide.later(() -> onShowGift(status, network));
    }

    public static void fireShowBanner(int status, int value) {
        JavaSide.later(() -> onShowBanner(status, value));
    }

    public static void fireShowNative(int status, int network) {
        JavaSide.later(() -> onShowNative(status, network));
    }
}
