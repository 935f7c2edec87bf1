#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "desktop/AdsMode.h"

namespace desktop {

// A headless run without --frames stops after this many frames (ten seconds of game time).
constexpr std::uint64_t kDefaultHeadlessFrames = 600;

struct ScreenshotRequest {
    std::uint64_t frame = 0;  // counted from 1
    std::string path;
    bool operator==(const ScreenshotRequest&) const = default;
};

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// What `gnatwing` was asked to do.
struct HostOptions {
    bool headless = false;
    std::optional<std::uint64_t> frames;
    std::optional<std::uint64_t> seed;
    bool autoplay = false;
    bool gallery = false;  // start on the widget gallery instead of the splash
    std::optional<std::string> galleryServer;  // where the gallery's download entries fetch from
    std::vector<ScreenshotRequest> screenshots;
    std::optional<std::string> dataDir;
    std::optional<std::string> assetsDir;
    std::optional<WindowSize> window;
    std::optional<std::string> reportPath;
    std::optional<std::string> recordPath;
    std::optional<std::string> replayPath;
    std::optional<std::string> promoServer;  // the gallery's cross-promotion server
    AdsMode ads = AdsMode::Fill;             // what the test ad network answers
    bool openLinks = false;                  // store and web links go to the desktop's URL handler
    bool help = false;

    // The frame limit of the run: --frames, else the headless default, else none (0). A replay
    // without --frames runs as long as its recording says instead (the host reads the file).
    std::uint64_t frameLimit() const;
};

struct ParseResult {
    std::optional<HostOptions> options;  // empty on error
    std::string error;
};

// `arguments` without the program name. Flags take their value as the next argument or after '='.
// Repeated flags: the last one counts, except --screenshot, which adds up. A replay brings its own
// input and seed, so --replay goes with neither --autoplay, --seed nor --record; the pilot plays the
// game, so --autoplay does not go with --gallery.
ParseResult parseCommandLine(const std::vector<std::string>& arguments);

std::string usageText(const std::string& program);

}  // namespace desktop
