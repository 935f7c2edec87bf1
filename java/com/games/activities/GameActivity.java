package com.games.activities;

import com.games.test.JavaSide;

/** The app's activity, for tests: only the device id. */
public final class GameActivity {
    private GameActivity() {}

    public static String getDeviceId() {
        JavaSide.record("GameActivity.getDeviceId");
        return JavaSide.answer("GameActivity.getDeviceId", "");
    }
}
