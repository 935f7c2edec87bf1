package com.games.helper.audio;

import com.games.test.JavaSide;

/** The microphone recorder's side, for tests. */
public final class AudioHelper {
    private AudioHelper() {}

    public static native void onRecord(int count, float[] samples);

    public static void startRecord() {
        JavaSide.record("AudioHelper.startRecord");
    }

    public static void stopRecord() {
        JavaSide.record("AudioHelper.stopRecord");
    }

    /** A block of `length` samples 0, 0.5, 1, ... delivered with the given count. */
    public static void fireRecord(int count, int length) {
        float[] samples = new float[length];
        for (int i = 0; i < length; i++) samples[i] = i * 0.5f;
        JavaSide.later(() -> onRecord(count, samples));
    }
}
