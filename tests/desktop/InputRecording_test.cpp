/*
 * Checks the text form of an input recording in both directions and from disk. One sample
 * recording is compared with its literal text, sent back through the parser and loaded from a
 * file, so the same values hold writer, parser and loader together. Hand-written text then covers
 * the looser input the parser accepts, and a parameterised suite covers what it refuses. A refused
 * text yields no recording and an error, so the tests print that error wherever a recording was
 * expected.
 */
#include "desktop/InputRecording.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempDir.h"

namespace {

using desktop::InputEvent;
using desktop::InputRecording;
using desktop::parseInputRecording;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vec2;

// The events are in frame order, as the parser demands: 1, 1, 7, 7, 9, 9, 10, 10, 10. Several
// events may share a frame. Downs and ups need not pair, since F12 goes up here without having
// gone down and the recording still reads back.
InputRecording sampleRecording() {
    InputRecording recording;
    // The largest unsigned 64-bit value. One more, 18446744073709551616, is refused in the
    // malformed cases below, so the two together fix the upper bound of the seed.
    recording.seed = 18446744073709551615ull;
    recording.events = {InputEvent::touch(1, TouchPhase::Began, 0, Vec2(360, 500)),
                        InputEvent::touch(1, TouchPhase::Moved, 0, Vec2(360.00345f, 1.0f / 3)),
                        InputEvent::touch(7, TouchPhase::Cancelled, 0, Vec2(-0.5f, 1e-7f)),
                        InputEvent::touch(7, TouchPhase::Began, 12, Vec2(20, 1180)),
                        InputEvent::touch(9, TouchPhase::Ended, 12, Vec2(20, 1180)),
                        InputEvent::keyEvent(9, KeyCode::Back, true),
                        InputEvent::keyEvent(10, KeyCode::Back, false),
                        InputEvent::keyEvent(10, KeyCode::Digit7, true),
                        InputEvent::keyEvent(10, KeyCode::F12, false)};
    // The end may lie well past the last event, here frame 10. An end before the last event is
    // refused.
    recording.endFrame = 20000;
    return recording;
}

// The literal text pins the file format, so any change to the writer's output shows up here.
// Floats carry enough digits to give the same float back: 1.0f / 3 needs eight, 0.33333334,
// because 0.3333333 would read as a neighbouring float, while 360 is written without a decimal
// point.
TEST(InputRecording, WritesTheDocumentedLines) {
    EXPECT_EQ(desktop::formatInputRecording(sampleRecording()),
              "gnatwing-input 1\n"
              "seed 18446744073709551615\n"
              "1 touch began 0 360 500\n"
              "1 touch moved 0 360.00345 0.33333334\n"
              "7 touch cancelled 0 -0.5 1e-07\n"
              "7 touch began 12 20 1180\n"
              "9 touch ended 12 20 1180\n"
              "9 key down back\n"
              "10 key up back\n"
              "10 key down 7\n"
              "10 key up f12\n"
              "end 20000\n");
}

TEST(InputRecording, ReadsBackExactlyWhatWasWritten) {
    const InputRecording recording = sampleRecording();
    const auto parsed = parseInputRecording(desktop::formatInputRecording(recording));
    // This must be an ASSERT, because the lines below dereference the recording and an EXPECT
    // would carry on without one.
    ASSERT_TRUE(parsed.recording) << parsed.error;
    EXPECT_EQ(parsed.recording->seed, recording.seed);
    EXPECT_EQ(parsed.recording->events, recording.events);  // floats bit for bit
    EXPECT_EQ(parsed.recording->endFrame, recording.endFrame);
}

// Sends each key through the writer and the parser by itself, so a key that lacks a name, or whose
// name the parser doesn't know, fails with its own code in the message.
TEST(InputRecording, EveryKeyHasANameThatReadsBack) {
    // Relies on the key codes running without gaps from Back to F12. A key added outside that
    // range would go untested until these bounds are moved.
    for (int code = static_cast<int>(KeyCode::Back); code <= static_cast<int>(KeyCode::F12); ++code) {
        const InputEvent event = InputEvent::keyEvent(3, static_cast<KeyCode>(code), true);
        // The text is a header and one event with no end line, which the parser accepts.
        const auto parsed = parseInputRecording(desktop::formatRecordingHeader(1) + desktop::formatInputEvent(event));
        ASSERT_TRUE(parsed.recording) << code << ": " << parsed.error;
        EXPECT_EQ(parsed.recording->events, std::vector<InputEvent>{event}) << code;
    }
    // None has no name, so the writer gives an empty string instead of a line that could not be
    // read back.
    EXPECT_EQ(desktop::formatInputEvent(InputEvent::keyEvent(3, KeyCode::None, true)), "");
}

// The text has a comment before the header, an empty line, a CRLF ending, runs of spaces, a
// leading tab and a last line without a newline.
TEST(InputRecording, CommentsBlankLinesSpacesAndAMissingEndAreFine) {
    const auto parsed = parseInputRecording(
        "# made by hand\n\ngnatwing-input 1\r\n  seed   5\n# the tap\n4 touch began 0 1 2\n\t4  touch ended 0 1 2");
    ASSERT_TRUE(parsed.recording) << parsed.error;
    EXPECT_EQ(parsed.recording->seed, 5u);
    EXPECT_EQ(parsed.recording->events.size(), 2u);
    // Without an end line the end frame stays unset; it is not filled in from the last event's
    // frame, 4.
    EXPECT_FALSE(parsed.recording->endFrame);
}

// The error is only a part of the expected message, since the test searches for it instead of
// comparing the whole text.
struct Malformed {
    std::string text;
    std::string error;
};

class MalformedRecordings : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedRecordings, AreRefusedWithTheLineAndTheReason) {
    const auto parsed = parseInputRecording(GetParam().text);
    EXPECT_FALSE(parsed.recording);
    EXPECT_NE(parsed.error.find(GetParam().error), std::string::npos) << parsed.error;
}

const std::string kHead = "gnatwing-input 1\nseed 3\n";

// Numbers must be whole and in range: a seed of 2 to the power of 64 is refused, not wrapped to 0,
// and touch ids stop at 999. Trailing characters as in 2x are refused, and so are nan and inf.
// Field counts are exact, so both a missing and an extra coordinate fail. Frames start at 1 and
// may not go back.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedRecordings,
    ::testing::Values(
        Malformed{"", "ends before its seed line"}, Malformed{"gnatwing-input 1\n", "ends before its seed line"},
        Malformed{"seed 3\n1 touch began 0 1 2\n", "line 1: not a gnatwing input recording"},
        Malformed{"gnatwing-input 2\nseed 3\n", "line 1: version 2 is not known"},
        Malformed{"gnatwing-input 1\nseed -3\n", "line 2: expected 'seed S'"},
        Malformed{"gnatwing-input 1\nseed 18446744073709551616\n", "line 2: expected 'seed S'"},
        Malformed{kHead + "0 touch began 0 1 2\n", "line 3: expected a frame number from 1, not '0'"},
        Malformed{kHead + "x touch began 0 1 2\n", "line 3: expected a frame number"},
        Malformed{kHead + "5 touch began 0 1 2\n4 touch ended 0 1 2\n", "line 4: frame 4 comes after frame 5"},
        Malformed{kHead + "5 mouse down\n", "line 3: expected 'touch' or 'key'"},
        Malformed{kHead + "5\n", "line 3: expected 'touch' or 'key'"},
        Malformed{kHead + "5 touch tap 0 1 2\n", "line 3: unknown touch phase 'tap'"},
        Malformed{kHead + "5 touch began 0 1\n", "line 3: expected 'F touch PHASE ID X Y'"},
        Malformed{kHead + "5 touch began 0 1 2 3\n", "line 3: expected 'F touch PHASE ID X Y'"},
        Malformed{kHead + "5 touch began one 1 2\n", "line 3: the touch id must be a whole number"},
        Malformed{kHead + "5 touch began 2147483647 1 2\n", "line 3: the touch id must be a whole number from 0 to 999, not '2147483647'"},
        Malformed{kHead + "5 touch began -1000 1 2\n", "line 3: the touch id must be a whole number from 0 to 999"},
        Malformed{kHead + "5 touch began 0 1 2\n6 touch began 1000 1 2\n", "line 4: the touch id must be a whole number from 0 to 999"},
        Malformed{kHead + "5 touch began 0 1 2x\n", "line 3: the touch location must be two finite numbers"},
        Malformed{kHead + "5 touch began 0 nan 2\n", "line 3: the touch location must be two finite numbers"},
        Malformed{kHead + "5 touch began 0 1 inf\n", "line 3: the touch location must be two finite numbers"},
        Malformed{kHead + "5 key press back\n", "line 3: the key direction must be down or up"},
        Malformed{kHead + "5 key down escape\n", "line 3: unknown key 'escape'"},
        Malformed{kHead + "5 key down\n", "line 3: expected 'F key DIRECTION NAME'"},
        Malformed{kHead + "end\n", "line 3: expected 'end F'"},
        Malformed{kHead + "9 key down a\nend 8\n", "line 4: the end frame 8 comes before the last event's frame 9"},
        Malformed{kHead + "end 8\n8 key down a\n", "line 4: nothing may follow the end line"}));

TEST(InputRecording, LoadingAFileThatIsNotThereOrNotAFileFails) {
    testsupport::TempDir dir;
    EXPECT_EQ(desktop::loadInputRecording((dir.path() / "none.txt").string()).error, "no such file");
    // The directory exists but holds no text to read, and it gets a different error from a missing
    // path.
    EXPECT_EQ(desktop::loadInputRecording(dir.path().string()).error, "not a plain file");

    const auto path = (dir.path() / "rec.txt").string();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded below.
    std::ofstream(path) << desktop::formatInputRecording(sampleRecording());
    const auto loaded = desktop::loadInputRecording(path);
    ASSERT_TRUE(loaded.recording) << loaded.error;
    EXPECT_EQ(loaded.recording->events, sampleRecording().events);
}

}  // namespace
