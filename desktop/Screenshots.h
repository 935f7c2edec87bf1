#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "desktop/CommandLine.h"
#include "engine/host/HostApp.h"

namespace desktop {

// Saves the frames that --screenshot asked for as PNG files and remembers what went wrong.
class Screenshots : public engine::FrameObserver {
public:
    explicit Screenshots(std::vector<ScreenshotRequest> requests) : _pending(std::move(requests)) {}

    bool wantsPixels(std::uint64_t frame) const override;
    void afterFrame(std::uint64_t frame, double milliseconds, engine::Renderer* renderer) override;

    const std::vector<std::string>& saved() const { return _saved; }
    // One line per screenshot that failed, or was never taken because the run ended first.
    std::vector<std::string> problems() const;

private:
    std::vector<ScreenshotRequest> _pending;
    std::vector<std::string> _saved;
    std::vector<std::string> _failed;
};

}  // namespace desktop
