package com.games.test;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * What the Java side's test classes share: a record of every call the native side made, the
 * answers a test has set for the query methods, and the threads on which callbacks are delivered.
 */
public final class JavaSide {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();
    private static final List<Thread> callbackThreads = new ArrayList<>();

    private JavaSide() {}

    /** Records "Class.method(arg,...)"; strings are quoted, byte arrays listed. */
    public static synchronized void record(String method, Object... args) {
        StringBuilder line = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; i++) {
            if (i > 0) line.append(',');
            Object arg = args[i];
            if (arg instanceof String) line.append('"').append(arg).append('"');
            else if (arg instanceof byte[]) line.append(Arrays.toString((byte[]) arg));
            else line.append(arg);
        }
        calls.add(line.append(')').toString());
    }

    /** Every call recorded since the last take, one per line, in order; then forgets them. */
    public static synchronized String takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    /** The value a query method ("AdsHelper.getHeightBanner") answers; null makes it answer null. */
    public static synchronized void setAnswer(String method, String value) {
        answers.put(method, value);
    }

    public static synchronized String answer(String method, String fallback) {
        return answers.containsKey(method) ? answers.get(method) : fallback;
    }

    public static boolean booleanAnswer(String method, boolean fallback) {
        return Boolean.parseBoolean(answer(method, Boolean.toString(fallback)));
    }

    public static int intAnswer(String method, int fallback) {
        return Integer.parseInt(answer(method, Integer.toString(fallback)));
    }

    /** Delivers a callback on a new Java thread, as the real Java side does. */
    public static synchronized void later(Runnable callback) {
        Thread thread = new Thread(callback, "java-callback");
        callbackThreads.add(thread);
        thread.start();
    }

    /** Waits until every callback started so far (and any they started) has been delivered. */
    public static void awaitCallbacks() throws InterruptedException {
        while (true) {
            Thread next;
            synchronized (JavaSide.class) {
                if (callbackThreads.isEmpty()) return;
                next = callbackThreads.remove(0);
            }
            next.join();
        }
    }
}
