#pragma once
// The input recording file of --record and --replay: the seed and every input event of a run, each
// with the frame it came before, so that a replay feeds the game exactly the same input.
//
// A text file of lines; fields are separated by spaces; blank lines and lines that begin with '#'
// are ignored:
//
//   gnatwing-input 1                  first line: the format and its version
//   seed S                            second line: the run's random seed (0..2^64-1)
//   F touch PHASE ID X Y              a touch event before frame F (from 1): PHASE is began,
//                                     moved, ended or cancelled; ID the touch id, 0 to 999; X Y the location
//                                     in design units (720 x 1200, origin bottom left)
//   F key DIRECTION NAME              a key before frame F: DIRECTION is down or up; NAME is back,
//                                     backspace, menu, enter, tab, space, delete, left, right, up,
//                                     down, home, end, 0..9, a..z or f1..f12
//   end F                             optional last line: the recorded run lasted F frames
//
// Frames never go down from one event to the next, and no event comes after the end frame.
// Locations are written as the shortest text that reads back as the same float.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/KeyCode.h"
#include "engine/core/Touch.h"
#include "engine/math/Vec2.h"

namespace desktop {

// Recorded touch ids lie in 0 .. kTouchIdCount - 1, so a replay can move them clear of live ids.
inline constexpr int kTouchIdCount = 1000;

struct InputEvent {
    enum class Kind { Touch, Key };

    std::uint64_t frame = 1;
    Kind kind = Kind::Touch;
    // Touch events.
    engine::TouchPhase phase = engine::TouchPhase::Began;
    int touchId = 0;
    engine::Vec2 location;
    // Key events.
    engine::KeyCode key = engine::KeyCode::None;
    bool pressed = false;

    static InputEvent touch(std::uint64_t frame, engine::TouchPhase phase, int touchId, const engine::Vec2& location);
    static InputEvent keyEvent(std::uint64_t frame, engine::KeyCode key, bool pressed);
    bool operator==(const InputEvent&) const = default;
};

struct InputRecording {
    std::uint64_t seed = 0;
    std::vector<InputEvent> events;  // in the order they were dispatched
    std::optional<std::uint64_t> endFrame;
};

struct ParsedRecording {
    std::optional<InputRecording> recording;  // empty on error
    std::string error;                        // "line N: ..." when the text is not a recording
};

// The first two lines, each ending in a newline.
std::string formatRecordingHeader(std::uint64_t seed);
// One line with its newline. A key event of KeyCode::None has no name and gives "".
std::string formatInputEvent(const InputEvent& event);
std::string formatRecordingEnd(std::uint64_t frame);
// The whole file.
std::string formatInputRecording(const InputRecording& recording);

ParsedRecording parseInputRecording(std::string_view text);
// parseInputRecording of the file's contents; an unreadable file is an error too.
ParsedRecording loadInputRecording(const std::string& path);

}  // namespace desktop
