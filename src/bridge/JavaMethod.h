#pragma once

// A static method of the Java side: its class path, name and JNI signature, and the label that the
// log line "Can't not find static method <label>" names when the lookup fails.
struct JavaMethod {
    const char* classPath;
    const char* name;
    const char* signature;
    const char* failLabel;
};

// A byte buffer passed to Java as a new byte[] holding a copy of its bytes.
struct JavaByteArray {
    const void* data;
    int length;
};
