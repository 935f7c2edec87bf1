package com.games.helper.fir;

import com.games.test.JavaSide;

/** The remote settings and analytics side, for tests. */
public final class FIRDatabaseHelper {
    private FIRDatabaseHelper() {}

    public static native void onGetStepShowAds(String fullSteps, String nativeSteps, long total, long deltaMs);

    public static void getIdxShowAds() {
        JavaSide.record("FIRDatabaseHelper.getIdxShowAds");
    }

    public static void logEventSelectContent(String a, String b) {
        JavaSide.record("FIRDatabaseHelper.logEventSelectContent", a, b);
    }

    public static void logEventLevelUp(int level, String name) {
        JavaSide.record("FIRDatabaseHelper.logEventLevelUp", level, name);
    }

    public static void setUserPropertyString(String name, String value) {
        JavaSide.record("FIRDatabaseHelper.setUserPropertyString", name, value);
    }

    public static void scribeToTopic(String topic) {
        JavaSide.record("FIRDatabaseHelper.scribeToTopic", topic);
    }

    public static void fireGetStepShowAds(String fullSteps, String nativeSteps, long total, long deltaMs) {
        JavaSide.later(() -> onGetStepShowAds(fullSteps, nativeSteps, total, deltaMs));
    }
}
