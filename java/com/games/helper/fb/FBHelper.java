package com.games.helper.fb;

import com.games.test.JavaSide;

/** The social network's side, for tests. */
public final class FBHelper {
    private FBHelper() {}

    public static native void onLogin(int status, String s1, String s2, String s3, String s4);
    public static native void onGameinvite(String ids);
    public static native void onGameChallenge(String text);
    public static native void onAppinvite(boolean flag);
    public static native void onLike(boolean flag);
    public static native void onGetScores(int status, String json);
    public static native void onSubmitScore(int score);

    public static boolean isLogin() {
        JavaSide.record("FBHelper.isLogin");
        return JavaSide.booleanAnswer("FBHelper.isLogin", false);
    }

    public static void login() {
        JavaSide.record("FBHelper.login");
    }

    public static void appInvite() {
        JavaSide.record("FBHelper.appInvite");
    }

    public static void gameInvite() {
        JavaSide.record("FBHelper.gameInvite");
    }

    public static void gameChallenge(String a, String b, int n) {
        JavaSide.record("FBHelper.gameChallenge", a, b, n);
    }

    public static void getScores() {
        JavaSide.record("FBHelper.getScores");
    }

    public static void submitScore(int score) {
        JavaSide.record("FBHelper.submitScore", score);
    }

    public static void likeFB(boolean like, String text) {
        JavaSide.record("FBHelper.likeFB", like, text);
    }

    public static void logEvent(String name) {
        JavaSide.record("FBHelper.logEvent", name);
    }

    public static void logViewContent(String a, String b, String c) {
        JavaSide.record("FBHelper.logViewContent", a, b, c);
    }

    public static void fireLogin(int status, String s1, String s2, String s3, String s4) {
        JavaSide.later(() -> onLogin(status, s1, s2, s3, s4));
    }

    public static void fireGameinvite(String ids) {
        JavaSide.later(() -> onGameinvite(ids));
    }

    public static void fireGameChallenge(String text) {
        JavaSide.later(() -> onGameChallenge(text));
    }

    public static void fireAppinvite(boolean flag) {
        JavaSide.later(() -> onAppinvite(flag));
    }

    public static void fireLike(boolean flag) {
        JavaSide.later(() -> onLike(flag));
    }

    public static void fireGetScores(int status, String json) {
        JavaSide.later(() -> onGetScores(status, json));
    }

    public static void fireSubmitScore(int score) {
        JavaSide.later(() -> onSubmitScore(score));
    }
}
