/*
 * Looks up a static Java method for the calling thread, attaching the thread to the VM if needed,
 * and gives the caller the class reference and method id together.
 */
#include "engine/platform/jni/StaticMethod.h"

#include "engine/platform/jni/JavaVm.h"

namespace engine::jni {

bool StaticMethod::find(StaticMethod& out, const char* classPath, const char* name, const char* signature) {
    // Reset first, so no earlier result survives a failed lookup.
    out = StaticMethod{};
    if (!classPath || !name || !signature) return false;
    JNIEnv* env = JavaVm::currentEnv();
    if (!env) return false;
    out.env = env;
    jclass classRef = JavaVm::findClass(env, classPath);
    if (!classRef) return false;
    jmethodID methodId = env->GetStaticMethodID(classRef, name, signature);
    if (!methodId) {
        env->ExceptionClear();  // NoSuchMethodError, or an error from the class's initialiser
        env->DeleteLocalRef(classRef);
        return false;
    }
    out.classRef = classRef;
    out.methodId = methodId;
    return true;
}

}  // namespace engine::jni
