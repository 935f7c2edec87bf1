package com.games.test;

/** A tiny class for the JNI support tests: one static method per argument and result kind. */
public final class JniProbe {
    private static volatile String lastVoidCall = "";

    private JniProbe() {}

    public static String echo(String text) {
        return text;
    }

    /** The string's UTF-16 code units in hexadecimal, as Java sees them. */
    public static String codeUnits(String text) {
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < text.length(); i++) {
            if (i > 0) out.append(' ');
            out.append(String.format("%04x", (int) text.charAt(i)));
        }
        return out.toString();
    }

    /** A string made on the Java side: "A", NUL, U+1F600 (a surrogate pair), "é". */
    public static String madeInJava() {
        return "A\u0000" + new String(Character.toChars(0x1F600)) + "\u00e9";
    }

    public static int sum(int a, int b) {
        return a + b;
    }

    public static boolean negate(boolean value) {
        return !value;
    }

    public static int byteSum(byte[] data, int length) {
        int total = 0;
        for (int i = 0; i < length; i++) total += data[i];
        return total * 1000 + data.length;
    }

    public static void remember(String text, int number, boolean flag) {
        lastVoidCall = text + "|" + number + "|" + flag;
    }

    public static String lastVoidCall() {
        return lastVoidCall;
    }

    public static Thread currentThread() {
        return Thread.currentThread();
    }
}
