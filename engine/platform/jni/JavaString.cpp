/*
 * Copies text between Java strings and UTF-8 by way of UTF-16, passing explicit lengths in both
 * directions so that an embedded NUL does not cut the text short.
 */
#include "engine/platform/jni/JavaString.h"

#include <limits>

#include "engine/base/Utf16.h"

namespace engine::jni {

static_assert(sizeof(jchar) == sizeof(char16_t), "Java characters are UTF-16 code units");

std::string JavaString::toUtf8(JNIEnv* env, jstring text) {
    if (!env || !text) return {};
    const jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (!chars) {
        // A failed call leaves an OutOfMemoryError pending, and most JNI calls are not allowed
        // until it is cleared.
        env->ExceptionClear();
        return {};
    }
    std::string utf8 = utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(chars), static_cast<std::size_t>(length)));
    env->ReleaseStringChars(text, chars);
    return utf8;
}

jstring JavaString::fromUtf8(JNIEnv* env, std::string_view utf8) {
    if (!env) return nullptr;
    const std::u16string utf16 = utf8ToUtf16(utf8);
    // A length beyond jsize would turn negative in the cast below.
    if (utf16.size() > static_cast<std::size_t>(std::numeric_limits<jsize>::max())) return nullptr;
    jstring text = env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
    if (!text) env->ExceptionClear();
    return text;
}

}  // namespace engine::jni
