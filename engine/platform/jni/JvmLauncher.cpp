/*
 * Loads libjvm with dlopen, looks up JNI_CreateJavaVM in it and starts a VM with the given class
 * path and options. The first library that both loads and has that function is used; if creating
 * the VM then fails, the others are not tried. A started VM is handed to JavaVm, and when one is
 * already set there, starting succeeds without doing anything. An output hook passes the VM's
 * printed text to the engine log.
 */
#include "engine/platform/jni/JvmLauncher.h"

#include <dlfcn.h>
#include <jni.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/platform/jni/JavaVm.h"

namespace engine::jni {
namespace {

using CreateJavaVm = jint (*)(JavaVM**, void**, void*);

// The JVM's own messages (JNI check warnings, crash notes) go to the engine log, one line each,
// so that tests and the desktop host see them where they see everything else.
jint JNICALL forwardJvmOutput(FILE* /*stream*/, const char* format, va_list args) {
    // Never destroyed: JVM threads may still print while the process exits.
    static auto& mutex = *new std::mutex;
    // Text still waiting for its newline, shared by the threads that print: "ab" followed by "c"
    // and a newline is logged as one line, "JVM: abc".
    static auto& pending = *new std::string;
    char piece[1024];
    const int written = std::vsnprintf(piece, sizeof piece, format, args);
    if (written < 0) return written;
    std::vector<std::string> lines;
    {
        std::lock_guard lock(mutex);
        // vsnprintf returns the full length even when it cut the text: for 1500 characters, 1023
        // are in the buffer and only those are added.
        pending.append(piece, std::min<std::size_t>(static_cast<std::size_t>(written), sizeof piece - 1));
        for (std::size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            lines.push_back("JVM: " + pending.substr(0, end));
            pending.erase(0, end + 1);
        }
    }
    // Logged outside the lock, so other printing threads do not wait for the log.
    for (const auto& line : lines) logLine(line);
    return written;
}

std::string joined(const std::vector<std::string>& paths) {
    std::string text;
    for (const auto& path : paths) text += (text.empty() ? "" : ", ") + path;
    return text;
}

CreateJavaVm loadCreateFunction(const std::vector<std::string>& libraries, std::string& loadedFrom) {
    for (const auto& path : libraries) {
        // Never closed: the VM lives until the process ends.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) continue;
        if (void* symbol = dlsym(handle, "JNI_CreateJavaVM")) {
            loadedFrom = path;
            return reinterpret_cast<CreateJavaVm>(symbol);
        }
        // This library loaded but lacks the function, so the next one is tried.
        dlclose(handle);
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> JvmLauncher::candidateLibraries() {
    std::vector<std::string> paths;
    // An empty JAVA_HOME counts as unset; otherwise its paths would start at the root directory.
    if (const char* home = std::getenv("JAVA_HOME"); home && *home) {
        paths.push_back(std::string(home) + "/lib/server/libjvm.so");
        paths.push_back(std::string(home) + "/jre/lib/amd64/server/libjvm.so");
    }
    paths.emplace_back("/usr/lib/jvm/default-java/lib/server/libjvm.so");
    paths.emplace_back("/usr/lib/jvm/java-17-openjdk-amd64/lib/server/libjvm.so");
    return paths;
}

bool JvmLauncher::start(const std::string& classPath, const std::vector<std::string>& extraOptions) {
    return startFrom(candidateLibraries(), classPath, extraOptions);
}

bool JvmLauncher::startFrom(const std::vector<std::string>& libraries, const std::string& classPath,
                            const std::vector<std::string>& extraOptions) {
    if (JavaVm::get()) return true;
    std::string loadedFrom;
    CreateJavaVm create = loadCreateFunction(libraries, loadedFrom);
    if (!create) {
        log("JNI: no JVM (libjvm could not be loaded from: %s)", joined(libraries).c_str());
        return false;
    }

    std::vector<std::string> texts{"-Djava.class.path=" + classPath};
    texts.insert(texts.end(), extraOptions.begin(), extraOptions.end());
    std::vector<JavaVMOption> options(texts.size());
    // The options point into these strings, so texts must not change or go away until the VM is
    // created.
    for (std::size_t i = 0; i < texts.size(); ++i) options[i].optionString = texts[i].data();
    JavaVMOption outputHook{};
    outputHook.optionString = const_cast<char*>("vfprintf");
    outputHook.extraInfo = reinterpret_cast<void*>(&forwardJvmOutput);
    options.push_back(outputHook);

    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_6;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    // An option the VM does not know makes the start fail instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    void* env = nullptr;
    const jint result = create(&vm, &env, &args);
    if (result != JNI_OK || !vm) {
        log("JNI: no JVM (JNI_CreateJavaVM from %s failed with %d)", loadedFrom.c_str(), static_cast<int>(result));
        return false;
    }
    log("JNI: started the JVM from %s", loadedFrom.c_str());
    JavaVm::set(vm);
    return true;
}

}  // namespace engine::jni
