#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "desktop/FrameStats.h"

namespace desktop {

// A further top-level field of the report, such as the game's state or score.
using ReportValue = std::variant<std::int64_t, double, bool, std::string, std::vector<std::int64_t>>;
using ReportField = std::pair<std::string, ReportValue>;

// A named object of the report, such as "ads": its fields, then its own objects.
struct ReportObject {
    std::string name;
    std::vector<ReportField> fields;
    std::vector<ReportObject> objects;
};

// The figures of one run, as --report writes them.
struct RunReport {
    std::uint64_t frames = 0;
    std::uint64_t seed = 0;
    std::string screen;                // the current screen's class name; "" without a screen stack
    std::vector<std::string> screens;  // the screen stack, bottom first
    std::vector<std::string> dialogs;  // the open dialogs' class names, oldest first
    FrameTimes frameMs;
    int frameWidth = 0;
    int frameHeight = 0;
    std::vector<ReportField> extra;
    std::vector<ReportObject> objects;

    // {"frames": N, "seed": S, "screen": NAME, "screens": [...], "dialogs": [...],
    // "frame_ms": {"median": x, "p99": y, "max": z}, "frame": [w, h], ...extra, ...objects}
    std::string toJson() const;
    // False (with a message on stderr) when the file cannot be written.
    bool writeTo(const std::string& path) const;
};

}  // namespace desktop
