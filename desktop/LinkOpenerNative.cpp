#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "desktop/LinkAnswers.h"
#include "engine/base/Log.h"

extern char** environ;

namespace desktop {

void LinkAnswers::openWithDesktop(const std::string& address) {
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        engine::log("Desktop link: can't start xdg-open");
        return;
    }
    // Reaped off the main thread: the handler may take its time to hand over to a browser.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace desktop
