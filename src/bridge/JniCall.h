#pragma once
#include <jni.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "bridge/JavaMethod.h"
#include "engine/platform/jni/StaticMethod.h"

// The one calling convention towards the Java side. Every bridge calls
//
//     JniCall::callStatic<Result>(method, args...)
//
// with Result one of void, bool, int or std::string and each argument an int, bool, std::int64_t,
// string (std::string or const char*) or JavaByteArray. The call looks the method up (logging
// "Can't not find static method <label>" and returning the default result when it is missing),
// turns strings and buffers into new Java objects, calls the method, converts a string result to
// UTF-8 and releases every local reference it made. It never leaves a Java exception pending.
class JniCall {
public:
    template <typename Result = void, typename... Args>
    static Result callStatic(const JavaMethod& method, const Args&... args);

    ~JniCall();
    JniCall(const JniCall&) = delete;
    JniCall& operator=(const JniCall&) = delete;

private:
    explicit JniCall(const JavaMethod& method);

    bool found() const { return _found; }
    void add(int value);
    void add(bool value);
    void add(std::int64_t value);
    void add(const std::string& value);
    void add(const char* value);
    void add(const JavaByteArray& bytes);
    template <typename T>
    void add(const T&) = delete;  // only the kinds above cross the bridge

    // False (with a log line) when the arguments or the result kind do not fit the signature.
    bool matchesSignature(char resultKind) const;
    void invokeVoid();
    bool invokeBoolean();
    int invokeInt();
    std::string invokeString();
    void clearJavaException();

    template <typename Result>
    static constexpr char resultKind();

    const JavaMethod& _method;
    engine::jni::StaticMethod _target;
    bool _found = false;
    std::string _argumentKinds;
    std::vector<jvalue> _values;
    std::vector<jobject> _madeObjects;  // strings and arrays made for the arguments
    jobject _result = nullptr;
};

template <typename Result>
constexpr char JniCall::resultKind() {
    if constexpr (std::is_void_v<Result>) return 'V';
    else if constexpr (std::is_same_v<Result, bool>) return 'Z';
    else if constexpr (std::is_same_v<Result, int>) return 'I';
    else if constexpr (std::is_same_v<Result, std::string>) return 'T';
    else static_assert(!sizeof(Result), "a Java call returns void, bool, int or std::string");
}

template <typename Result, typename... Args>
Result JniCall::callStatic(const JavaMethod& method, const Args&... args) {
    JniCall call(method);
    if (!call.found()) return Result();
    (call.add(args), ...);
    if (!call.matchesSignature(resultKind<Result>())) return Result();
    if constexpr (std::is_void_v<Result>) call.invokeVoid();
    else if constexpr (std::is_same_v<Result, bool>) return call.invokeBoolean();
    else if constexpr (std::is_same_v<Result, int>) return call.invokeInt();
    else return call.invokeString();
}
