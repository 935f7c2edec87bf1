/*
 * Turns recorded input into text and back, one line per event, so that a run can be written as it
 * goes and replayed later. The format functions each produce whole lines, newline included, and
 * formatInputRecording joins them into a full recording. In the other direction loadInputRecording
 * reads the file and RecordingParser takes it line by line: the magic line, the seed line, events
 * in frame order, then an optional end line. Both directions share the magic, the version and the
 * name tables, so a change to one of these changes what is written and what is accepted together.
 */
#include "desktop/InputRecording.h"

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop/FloatText.h"

namespace desktop {
namespace {

constexpr std::string_view kMagic = "gnatwing-input";
// Compared as text and not as a number, so "01" is refused.
constexpr std::string_view kVersion = "1";

// Indexed by KeyCode; None has no name, so it can neither be written nor read.
constexpr std::array<std::string_view, static_cast<std::size_t>(engine::KeyCode::F12) + 1> kKeyNames{
    "",     "back", "backspace", "menu", "enter", "tab", "space", "delete", "left", "right", "up",  "down",
    "home", "end",  "0",         "1",    "2",     "3",   "4",     "5",      "6",    "7",     "8",   "9",
    "a",    "b",    "c",         "d",    "e",     "f",   "g",     "h",      "i",    "j",     "k",   "l",
    "m",    "n",    "o",         "p",    "q",     "r",   "s",     "t",      "u",    "v",     "w",   "x",
    "y",    "z",    "f1",        "f2",   "f3",    "f4",  "f5",    "f6",     "f7",   "f8",    "f9",  "f10",
    "f11",  "f12"};
// Names are looked up by casting between index and KeyCode, so a key inserted in the enum would
// shift every later name without an error. These three anchors catch a shift ahead of the digits,
// the letters or the function keys.
static_assert(static_cast<std::size_t>(engine::KeyCode::Digit0) == 14 && static_cast<std::size_t>(engine::KeyCode::A) == 24 &&
                  static_cast<std::size_t>(engine::KeyCode::F1) == 50,
              "the key names follow the order of KeyCode");

// Indexed by TouchPhase through the same kind of cast, so the order here must stay that of the
// enum.
constexpr std::array<std::string_view, 4> kPhaseNames{"began", "moved", "ended", "cancelled"};

std::string_view keyName(engine::KeyCode key) { return kKeyNames[static_cast<std::size_t>(key)]; }

std::optional<engine::KeyCode> keyNamed(std::string_view name) {
    // Starts at 1 to skip None, whose empty name would otherwise match an empty string.
    for (std::size_t i = 1; i < kKeyNames.size(); ++i) {
        if (kKeyNames[i] == name) return static_cast<engine::KeyCode>(i);
    }
    return std::nullopt;
}

std::optional<engine::TouchPhase> phaseNamed(std::string_view name) {
    for (std::size_t i = 0; i < kPhaseNames.size(); ++i) {
        if (kPhaseNames[i] == name) return static_cast<engine::TouchPhase>(i);
    }
    return std::nullopt;
}

// Accepts the text only if the number takes up all of it: "12x", "+12" and " 12" give nothing, and
// so does a value too large for T or a minus sign when T is unsigned. from_chars ignores the
// locale, so a recording reads the same on every machine.
template <typename T>
std::optional<T> parseNumber(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Splits at runs of spaces and tabs; "\r" counts as a separator too, so files with Windows line
// ends read the same. "12  key down a\r" gives the four fields 12, key, down and a. The fields are
// views into the line and must not outlive its text.
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (start < line.size()) {
        const std::size_t begin = line.find_first_not_of(" \t\r", start);
        if (begin == std::string_view::npos) break;
        // The last field has no separator after it; min turns npos into the end of the line.
        const std::size_t end = std::min(line.find_first_of(" \t\r", begin), line.size());
        fields.push_back(line.substr(begin, end - begin));
        start = end;
    }
    return fields;
}

// Reads the lines one after the other and builds the recording; the first problem ends it.
class RecordingParser {
public:
    ParsedRecording parse(std::string_view text) {
        std::size_t lineNumber = 0;
        std::size_t start = 0;
        // Setting _error is what stops the loop, so only the first problem is reported. A last
        // line without a newline is read as well: newline is then text.size(), and start moves one
        // past it, which ends the loop. After a final newline one more, empty line goes by and is
        // ignored.
        while (start <= text.size() && _error.empty()) {
            const std::size_t newline = std::min(text.find('\n', start), text.size());
            ++lineNumber;
            const std::vector<std::string_view> fields = splitFields(text.substr(start, newline - start));
            // Blank lines and comments count towards the line number in messages but not towards
            // _linesRead, so they may even stand above the magic line.
            if (!fields.empty() && fields[0].front() != '#') readLine(fields, lineNumber);
            start = newline + 1;
        }
        // Catches empty text and text that stops after the magic line. A missing end line is no
        // error, since a run that broke off leaves none; endFrame then stays empty.
        if (_error.empty() && _linesRead < 2) _error = "the recording ends before its seed line";
        // On failure the events read so far are dropped, so a caller gets a complete recording or
        // none.
        if (!_error.empty()) return {std::nullopt, _error};
        return {_recording, {}};
    }

private:
    void fail(std::size_t lineNumber, const std::string& message) {
        _error = "line " + std::to_string(lineNumber) + ": " + message;
    }

    // The first two lines that count are known by their place, the later ones by their first
    // field.
    void readLine(const std::vector<std::string_view>& fields, std::size_t lineNumber) {
        ++_linesRead;
        if (_linesRead == 1) return readMagic(fields, lineNumber);
        if (_linesRead == 2) return readSeed(fields, lineNumber);
        if (_recording.endFrame) return fail(lineNumber, "nothing may follow the end line");
        if (fields[0] == "end") return readEnd(fields, lineNumber);
        readEvent(fields, lineNumber);
    }

    void readMagic(const std::vector<std::string_view>& fields, std::size_t lineNumber) {
        if (fields.size() != 2 || fields[0] != kMagic) {
            return fail(lineNumber, "not a gnatwing input recording (it must begin with 'gnatwing-input 1')");
        }
        if (fields[1] != kVersion) return fail(lineNumber, "version " + std::string(fields[1]) + " is not known; 1 is");
    }

    void readSeed(const std::vector<std::string_view>& fields, std::size_t lineNumber) {
        const auto seed = fields.size() == 2 && fields[0] == "seed" ? parseNumber<std::uint64_t>(fields[1]) : std::nullopt;
        if (!seed) return fail(lineNumber, "expected 'seed S' with S from 0 to 18446744073709551615");
        _recording.seed = *seed;
    }

    void readEnd(const std::vector<std::string_view>& fields, std::size_t lineNumber) {
        const auto frame = fields.size() == 2 ? parseNumber<std::uint64_t>(fields[1]) : std::nullopt;
        if (!frame) return fail(lineNumber, "expected 'end F' with a frame count F");
        // The end may fall on the last event's frame but not before it: after an event at frame
        // 12, "end 12" passes and "end 11" fails. Without events even "end 0" is accepted.
        if (!_recording.events.empty() && _recording.events.back().frame > *frame) {
            return fail(lineNumber, "the end frame " + std::to_string(*frame) + " comes before the last event's frame " +
                                        std::to_string(_recording.events.back().frame));
        }
        _recording.endFrame = *frame;
    }

    void readEvent(const std::vector<std::string_view>& fields, std::size_t lineNumber) {
        const auto frame = parseNumber<std::uint64_t>(fields[0]);
        if (!frame || *frame == 0) return fail(lineNumber, "expected a frame number from 1, not '" + std::string(fields[0]) + "'");
        // Several events may share a frame and keep their order in the file, but frames may not go
        // back. Comparing with the last event is enough, because each earlier one passed the same
        // test.
        if (!_recording.events.empty() && _recording.events.back().frame > *frame) {
            return fail(lineNumber, "frame " + std::to_string(*frame) + " comes after frame " +
                                        std::to_string(_recording.events.back().frame));
        }
        // A line with only a frame number gets an empty kind and so reaches the error at the end,
        // without reading past the fields.
        const std::string_view kind = fields.size() > 1 ? fields[1] : std::string_view();
        if (kind == "touch") return readTouch(*frame, fields, lineNumber);
        if (kind == "key") return readKey(*frame, fields, lineNumber);
        fail(lineNumber, "expected 'touch' or 'key' after the frame, not '" + std::string(kind) + "'");
    }

    void readTouch(std::uint64_t frame, const std::vector<std::string_view>& fields, std::size_t lineNumber) {
        if (fields.size() != 6) return fail(lineNumber, "expected 'F touch PHASE ID X Y'");
        const auto phase = phaseNamed(fields[2]);
        if (!phase) return fail(lineNumber, "unknown touch phase '" + std::string(fields[2]) + "'");
        const auto id = parseNumber<int>(fields[3]);
        const auto x = parseFloat(fields[4]), y = parseFloat(fields[5]);
        if (!id || *id < 0 || *id >= kTouchIdCount) {
            return fail(lineNumber, "the touch id must be a whole number from 0 to " + std::to_string(kTouchIdCount - 1) + ", not '" +
                                        std::string(fields[3]) + "'");
        }
        // Infinity and NaN are refused even if they were read as numbers, so no such location
        // enters a recording.
        if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) {
            return fail(lineNumber, "the touch location must be two finite numbers");
        }
        _recording.events.push_back(InputEvent::touch(frame, *phase, *id, engine::Vec2(*x, *y)));
    }

    void readKey(std::uint64_t frame, const std::vector<std::string_view>& fields, std::size_t lineNumber) {
        if (fields.size() != 4) return fail(lineNumber, "expected 'F key DIRECTION NAME'");
        if (fields[2] != "down" && fields[2] != "up") {
            return fail(lineNumber, "the key direction must be down or up, not '" + std::string(fields[2]) + "'");
        }
        const auto key = keyNamed(fields[3]);
        if (!key) return fail(lineNumber, "unknown key '" + std::string(fields[3]) + "'");
        // The direction was checked above, so whatever is not "down" here is "up".
        _recording.events.push_back(InputEvent::keyEvent(frame, *key, fields[2] == "down"));
    }

    InputRecording _recording;
    std::size_t _linesRead = 0;
    std::string _error;
};

}  // namespace

// Sets only what a touch uses; key and pressed keep their defaults, and kind tells readers which
// members count.
InputEvent InputEvent::touch(std::uint64_t frame, engine::TouchPhase phase, int touchId, const engine::Vec2& location) {
    InputEvent event;
    event.frame = frame;
    event.kind = Kind::Touch;
    event.phase = phase;
    event.touchId = touchId;
    event.location = location;
    return event;
}

InputEvent InputEvent::keyEvent(std::uint64_t frame, engine::KeyCode key, bool pressed) {
    InputEvent event;
    event.frame = frame;
    event.kind = Kind::Key;
    event.key = key;
    event.pressed = pressed;
    return event;
}

// For seed 42 this gives "gnatwing-input 1" and "seed 42", the two lines the parser demands first.
std::string formatRecordingHeader(std::uint64_t seed) {
    return std::string(kMagic) + " " + std::string(kVersion) + "\nseed " + std::to_string(seed) + "\n";
}

// A key press reads like "12 key down space". A key without a name gives an empty string, so
// appending the result leaves that event out instead of writing a line the parser would refuse.
std::string formatInputEvent(const InputEvent& event) {
    const std::string frame = std::to_string(event.frame);
    if (event.kind == InputEvent::Kind::Key) {
        const std::string_view name = keyName(event.key);
        if (name.empty()) return {};
        return frame + " key " + (event.pressed ? "down " : "up ") + std::string(name) + "\n";
    }
    return frame + " touch " + std::string(kPhaseNames[static_cast<std::size_t>(event.phase)]) + " " +
           std::to_string(event.touchId) + " " + formatFloat(event.location.x) + " " + formatFloat(event.location.y) + "\n";
}

std::string formatRecordingEnd(std::uint64_t frame) { return "end " + std::to_string(frame) + "\n"; }

// Events are written in the order they are held, with no sorting or check; if their frames go
// back, the parser will reject the text.
std::string formatInputRecording(const InputRecording& recording) {
    std::string text = formatRecordingHeader(recording.seed);
    for (const InputEvent& event : recording.events) text += formatInputEvent(event);
    if (recording.endFrame) text += formatRecordingEnd(*recording.endFrame);
    return text;
}

ParsedRecording parseInputRecording(std::string_view text) { return RecordingParser().parse(text); }

ParsedRecording loadInputRecording(const std::string& path) {
    // With an error code these calls do not throw on a file system error; they return false, and
    // the path is reported as missing or not plain.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return {std::nullopt, "no such file"};
    if (!std::filesystem::is_regular_file(path, ec)) return {std::nullopt, "not a plain file"};
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    // Copying an empty file sets the fail bit on text and not on in, so an empty file passes the
    // check below and gets the parser's message about the seed line.
    if (in) text << in.rdbuf();
    if (!in) return {std::nullopt, "can't read the file"};
    return parseInputRecording(text.str());
}

}  // namespace desktop
