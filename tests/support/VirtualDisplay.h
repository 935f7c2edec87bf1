#pragma once
// A private X server (Xvfb) for a window test: started on a free display number, which it picks
// itself (-displayfd), so tests running side by side never share one; DISPLAY points at it while
// it lives, so SDL opens its windows there and xdotool drives them.
#include <sys/types.h>

#include <string>

namespace testsupport {

class VirtualDisplay {
public:
    // A 1280 x 1024 screen. isRunning() tells whether the server came up.
    VirtualDisplay();
    // Stops the server and puts DISPLAY back.
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool isRunning() const { return !_name.empty(); }
    // ":N"
    const std::string& name() const { return _name; }

private:
    pid_t _server = -1;
    std::string _name;
    std::string _previous;
    bool _hadPrevious = false;
};

// Runs a command with the shell; true when it exits with 0.
bool runCommand(const std::string& command);
// Its standard output, or "" when it fails.
std::string commandOutput(const std::string& command);

}  // namespace testsupport
