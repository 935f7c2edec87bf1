#pragma once
#include <stdexcept>
#include <string>

namespace assetbake {

// Every problem the baker reports: the message names the file (and record) at fault. main() prints it
// and exits non-zero.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace assetbake
