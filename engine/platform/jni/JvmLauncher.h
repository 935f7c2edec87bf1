#pragma once
#include <string>
#include <vector>

namespace engine::jni {

// Starts a Java VM inside this process (desktop host and tests) by loading libjvm at run time, so
// the program needs no JDK to link and runs without one (every Java lookup then fails).
class JvmLauncher {
public:
    // libjvm under $JAVA_HOME first, then the system's default JDKs.
    static std::vector<std::string> candidateLibraries();

    // Starts the VM with the given class path and extra options ("-Xcheck:jni", ...) from the
    // first candidate that loads. True when a VM runs afterwards (also when one already ran).
    static bool start(const std::string& classPath, const std::vector<std::string>& extraOptions = {});
    static bool startFrom(const std::vector<std::string>& libraries, const std::string& classPath,
                          const std::vector<std::string>& extraOptions = {});
};

}  // namespace engine::jni
