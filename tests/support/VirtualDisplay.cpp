/*
 * Forks an Xvfb process and learns its display number through a pipe. The constructor blocks until
 * the number or the end of the pipe arrives, and only then changes DISPLAY; the destructor stops
 * the server before it restores the variable. Two shell helpers run commands for the tests.
 */
#include "tests/support/VirtualDisplay.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace testsupport {
namespace {

// The display number Xvfb writes to the pipe once it takes connections; "" if it never does.
std::string readDisplayNumber(int fd) {
    std::string number;
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n') number += c;
    return number;
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    _server = fork();
    if (_server == 0) {
        close(pipeFds[0]);
        // The write end stays open across exec under the same number, so Xvfb can be told it as
        // text.
        const std::string fd = std::to_string(pipeFds[1]);
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // Reached only when exec fails; _exit skips the exit handlers copied from the test
        // process.
        _exit(127);
    }
    // The parent must drop its write end, or a dead child would never show as end of file and the
    // read would hang.
    close(pipeFds[1]);
    const std::string number = _server > 0 ? readDisplayNumber(pipeFds[0]) : "";
    close(pipeFds[0]);
    if (number.empty()) return;
    _name = ":" + number;
    if (const char* previous = std::getenv("DISPLAY")) {
        _hadPrevious = true;
        _previous = previous;
    }
    setenv("DISPLAY", _name.c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    if (_server > 0) {
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
    }
    // DISPLAY was changed only if a number arrived.
    if (!isRunning()) return;
    if (_hadPrevious) {
        setenv("DISPLAY", _previous.c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
}

bool runCommand(const std::string& command) { return std::system(command.c_str()) == 0; }

std::string commandOutput(const std::string& command) {
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
    if (!pipe) return {};
    std::string output;
    std::array<char, 256> chunk{};
    while (const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), pipe.get())) output.append(chunk.data(), read);
    return output;
}

}  // namespace testsupport
