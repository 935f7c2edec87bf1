#include "bridge/JniCall.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/jni/JavaString.h"

namespace {

constexpr const char* kJavaString = "Ljava/lang/String;";

// The kinds JniCall passes, one letter per JNI type: I int, Z boolean, J long, T String,
// B byte[], and V for a void result. Anything else gives '?', which matches nothing.
char nextKind(const char*& cursor) {
    switch (*cursor) {
        case 'I':
        case 'Z':
        case 'J':
        case 'V':
            // A recognised kind moves the cursor past its text, so the next call reads the
            // following type; '?' leaves it in place.
            return *cursor++;
        case 'L':
            if (std::strncmp(cursor, kJavaString, std::strlen(kJavaString)) == 0) {
                cursor += std::strlen(kJavaString);
                return 'T';
            }
            break;
        case '[':
            // Of the array types only byte[] is accepted; "[I", for example, gives '?'.
            if (cursor[1] == 'B') {
                cursor += 2;
                return 'B';
            }
            break;
        default:
            break;
    }
    return '?';
}

// "(ILjava/lang/String;)Z" -> parameters "IT", result 'Z'; false for what JniCall cannot pass.
bool parseSignature(const char* signature, std::string& parameters, char& result) {
    if (!signature || *signature != '(') return false;
    const char* cursor = signature + 1;
    // Stops at the end of the text as well, so an unclosed "(I" leaves the loop and fails the
    // check for ')' below.
    while (*cursor && *cursor != ')') {
        const char kind = nextKind(cursor);
        // V is valid as a result but not as a parameter.
        if (kind == '?' || kind == 'V') return false;
        parameters += kind;
    }
    if (*cursor != ')') return false;
    ++cursor;
    result = nextKind(cursor);
    // Nothing may follow the result: "()VV" is refused.
    return result != '?' && *cursor == '\0';
}

bool fitsSignature(const char* signature, const std::string& argumentKinds, char resultKind) {
    std::string parameters;
    char result = '?';
    return parseSignature(signature, parameters, result) && parameters == argumentKinds && result == resultKind;
}

void logMisfit(const JavaMethod& method) {
    engine::log("Java call %s%s does not fit its arguments; not called", method.name, method.signature);
}

// An atomic, since a call may come from a Java thread while the host registers.
std::atomic<JavaStandIn*> gStandIn{nullptr};

}  // namespace

void JniCall::setStandIn(JavaStandIn* standIn) { gStandIn.store(standIn); }

bool JniCall::askStandIn(const JavaMethod& method, const std::vector<JavaArgument>& arguments, char resultKind,
                         JavaAnswer& answer) {
    JavaStandIn* standIn = gStandIn.load();
    if (standIn) {
        std::string kinds;
        for (const JavaArgument& argument : arguments) kinds += argument.kind;
        if (!fitsSignature(method.signature, kinds, resultKind)) {
            logMisfit(method);
            return false;
        }
        if (standIn->answer(method, arguments, answer)) return true;
    }
    engine::log("Can't not find static method %s", method.failLabel);
    return false;
}

JavaArgument JniCall::toArgument(const JavaByteArray& bytes) {
    // As on the Java side: a missing buffer or a negative length gives no bytes.
    const int length = bytes.data ? std::max(bytes.length, 0) : 0;
    const char* data = static_cast<const char*>(bytes.data);
    return {'B', 0, length > 0 ? std::string(data, data + length) : std::string()};
}

JniCall::JniCall(const JavaMethod& method) : _method(method) {
    _found = engine::jni::StaticMethod::find(_target, method.classPath, method.name, method.signature);
}

JniCall::~JniCall() {
    // After a failed lookup no argument was added and there is no class reference to free.
    if (!_found) return;
    JNIEnv* env = _target.env;
    // Local references otherwise last until control returns to Java, so native code that makes
    // many calls in a row could fill the reference table.
    for (jobject made : _madeObjects) {
        if (made) env->DeleteLocalRef(made);
    }
    if (_result) env->DeleteLocalRef(_result);
    env->DeleteLocalRef(_target.classRef);
}

void JniCall::add(int value) {
    jvalue v{};
    v.i = value;
    _values.push_back(v);
    _argumentKinds += 'I';
}

void JniCall::add(bool value) {
    jvalue v{};
    v.z = value ? JNI_TRUE : JNI_FALSE;
    _values.push_back(v);
    _argumentKinds += 'Z';
}

void JniCall::add(std::int64_t value) {
    jvalue v{};
    v.j = value;
    _values.push_back(v);
    _argumentKinds += 'J';
}

void JniCall::add(const std::string& value) {
    jvalue v{};
    v.l = engine::jni::JavaString::fromUtf8(_target.env, value);
    // Recorded twice: _values hands the object to the call, _madeObjects lets the destructor free
    // it afterwards.
    _madeObjects.push_back(v.l);
    _values.push_back(v);
    _argumentKinds += 'T';
}

// A null text reaches Java as an empty string, not as null.
void JniCall::add(const char* value) { add(std::string(value ? value : "")); }

void JniCall::add(const JavaByteArray& bytes) {
    JNIEnv* env = _target.env;
    // A missing buffer or a negative length gives an empty array rather than a read out of bounds.
    const jsize length = bytes.data ? std::max(bytes.length, 0) : 0;
    jbyteArray array = env->NewByteArray(length);
    if (!array) {
        // A failed allocation leaves an exception pending; it is cleared here and the Java method
        // receives null for the array.
        env->ExceptionClear();
    } else if (length > 0) {
        env->SetByteArrayRegion(array, 0, length, static_cast<const jbyte*>(bytes.data));
    }
    jvalue v{};
    v.l = array;
    _madeObjects.push_back(array);
    _values.push_back(v);
    _argumentKinds += 'B';
}

bool JniCall::matchesSignature(char resultKind) const {
    if (fitsSignature(_method.signature, _argumentKinds, resultKind)) return true;
    logMisfit(_method);
    return false;
}

void JniCall::clearJavaException() {
    JNIEnv* env = _target.env;
    if (!env->ExceptionCheck()) return;
    // A pending exception would make the thread's next JNI call fail; the Java side's error is
    // reported here and goes no further.
    env->ExceptionClear();
    engine::log("Java exception in %s", _method.name);
}

void JniCall::invokeVoid() {
    _target.env->CallStaticVoidMethodA(_target.classRef, _target.methodId, _values.data());
    clearJavaException();
}

bool JniCall::invokeBoolean() {
    const jboolean answer = _target.env->CallStaticBooleanMethodA(_target.classRef, _target.methodId, _values.data());
    clearJavaException();
    return answer == JNI_TRUE;
}

int JniCall::invokeInt() {
    const jint answer = _target.env->CallStaticIntMethodA(_target.classRef, _target.methodId, _values.data());
    clearJavaException();
    return answer;
}

std::string JniCall::invokeString() {
    // Kept in the member so that the destructor frees it, after the text has been copied out
    // below.
    _result = _target.env->CallStaticObjectMethodA(_target.classRef, _target.methodId, _values.data());
    // Comes before the conversion, because most JNI functions must not be called while an
    // exception is pending.
    clearJavaException();
    return engine::jni::JavaString::toUtf8(_target.env, static_cast<jstring>(_result));
}
