#pragma once
#include <jni.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "bridge/JavaMethod.h"
#include "bridge/JavaStandIn.h"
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
//
// Without the method on a Java side the call goes to the registered stand-in, if there is one and
// it knows the method; only when neither has it is it logged as missing.
class JniCall {
public:
    template <typename Result = void, typename... Args>
    static Result callStatic(const JavaMethod& method, const Args&... args);

    // Not owned; null removes it. The host keeps it alive while it is registered.
    static void setStandIn(JavaStandIn* standIn);

    ~JniCall();
    JniCall(const JniCall&) = delete;
    JniCall& operator=(const JniCall&) = delete;

private:
    explicit JniCall(const JavaMethod& method);

    template <typename Result, typename... Args>
    static Result answerWithoutJava(const JavaMethod& method, const Args&... args);
    // False (with the log line of a missing method, or of a misfit) when nothing answered.
    static bool askStandIn(const JavaMethod& method, const std::vector<JavaArgument>& arguments, char resultKind,
                           JavaAnswer& answer);
    static JavaArgument toArgument(int value) { return {'I', value, {}}; }
    static JavaArgument toArgument(bool value) { return {'Z', value ? 1 : 0, {}}; }
    static JavaArgument toArgument(std::int64_t value) { return {'J', value, {}}; }
    static JavaArgument toArgument(const std::string& value) { return {'T', 0, value}; }
    static JavaArgument toArgument(const char* value) { return {'T', 0, value ? value : ""}; }
    static JavaArgument toArgument(const JavaByteArray& bytes);
    template <typename T>
    static JavaArgument toArgument(const T&) = delete;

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
    if (!call.found()) return answerWithoutJava<Result>(method, args...);
    (call.add(args), ...);
    if (!call.matchesSignature(resultKind<Result>())) return Result();
    if constexpr (std::is_void_v<Result>) call.invokeVoid();
    else if constexpr (std::is_same_v<Result, bool>) return call.invokeBoolean();
    else if constexpr (std::is_same_v<Result, int>) return call.invokeInt();
    else return call.invokeString();
}

template <typename Result, typename... Args>
Result JniCall::answerWithoutJava(const JavaMethod& method, const Args&... args) {
    const std::vector<JavaArgument> arguments{toArgument(args)...};
    JavaAnswer answer;
    [[maybe_unused]] const bool answered = askStandIn(method, arguments, resultKind<Result>(), answer);
    if constexpr (std::is_same_v<Result, bool>) return answered && answer.boolean;
    else if constexpr (std::is_same_v<Result, int>) return answered ? answer.integer : 0;
    else if constexpr (std::is_same_v<Result, std::string>) return answered ? answer.text : std::string();
}
