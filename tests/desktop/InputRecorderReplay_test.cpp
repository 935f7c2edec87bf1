// The recorder and the replay on a live event dispatcher: what the game hears in a recorded run is
// what it hears when the recording is played back, and live input stays out of a replay.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/InputRecorder.h"
#include "desktop/InputRecording.h"
#include "desktop/InputReplay.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/host/ControlTargets.h"
#include "engine/host/HostInput.h"
#include "engine/host/HostTouchIds.h"
#include "tests/support/GameHarness.h"

namespace {

using desktop::InputEvent;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vec2;

// Puts a listener in the game's place on a real dispatcher. What it hears is kept as text, so a
// recorded run and its replay can be compared line by line.
class InputRecorderReplayTest : public testsupport::DirectorTest {
protected:
    // What a swallowing game listener heard, one "phase id x,y" or "key name down/up" per event.
    std::vector<std::string> heard;

    // The listener is in place before a test starts its recorder or replay, and it swallows
    // touches. The recorder therefore has to hear events that the game consumes, and the replay
    // has to stop live ones before they get here.
    void SetUp() override {
        auto* touches = engine::EventListenerTouchOneByOne::create();
        touches->setSwallowTouches(true);
        touches->onTouchBegan = [this](engine::Touch* t, engine::Event*) { return note("began", t); };
        touches->onTouchMoved = [this](engine::Touch* t, engine::Event*) { note("moved", t); };
        touches->onTouchEnded = [this](engine::Touch* t, engine::Event*) { note("ended", t); };
        touches->onTouchCancelled = [this](engine::Touch* t, engine::Event*) { note("cancelled", t); };
        dispatcher().addEventListenerWithFixedPriority(touches, 0);
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](KeyCode k, engine::Event*) { heard.push_back("key " + std::to_string(int(k)) + " down"); };
        keys->onKeyReleased = [this](KeyCode k, engine::Event*) { heard.push_back("key " + std::to_string(int(k)) + " up"); };
        dispatcher().addEventListenerWithFixedPriority(keys, 0);
    }

    // Returns true so that it can serve as the answer of onTouchBegan, which claims the touch; the
    // other callbacks ignore it.
    bool note(const char* phase, engine::Touch* touch) {
        std::ostringstream line;
        // The stream prints six significant digits, so one third appears as 0.333333 in the
        // expected lines.
        line << phase << " " << touch->getId() << " " << touch->getLocation().x << "," << touch->getLocation().y;
        heard.push_back(line.str());
        return true;
    }

    engine::EventDispatcher& dispatcher() { return *director().getEventDispatcher(); }

    // Input as a window and a pilot give it over three frames: some before the observers run (the
    // window's events), some from an observer, a touch begun twice (the dispatcher cancels the
    // first) and the back key.
    void playInput(desktop::InputRecorder& recorder) {
        dispatcher().dispatchTouch(TouchPhase::Began, 0, Vec2(100, 200));  // before frame 1
        // Frame numbers follow the observer calls: what arrives after afterFrame(1) and before
        // afterFrame(2) belongs to frame 2, whether it came before beforeFrame(2) or after it.
        recorder.beforeFrame(1);
        // One third has no short decimal form, so this point tries how well the file keeps
        // coordinates.
        dispatcher().dispatchTouch(TouchPhase::Moved, 0, Vec2(101.25f, 1.0f / 3));
        recorder.afterFrame(1, 0, nullptr);
        dispatcher().dispatchKey(KeyCode::Back, true);  // before frame 2
        dispatcher().dispatchKey(KeyCode::Back, false);
        recorder.beforeFrame(2);
        recorder.afterFrame(2, 0, nullptr);
        recorder.beforeFrame(3);
        // Touch 0 is still down from frame 1, so this second Began makes the dispatcher send a
        // cancel at the old point first.
        dispatcher().dispatchTouch(TouchPhase::Began, 0, Vec2(300, 400));
        dispatcher().dispatchTouch(TouchPhase::Ended, 0, Vec2(310, 400));
        recorder.afterFrame(3, 0, nullptr);
    }
};

TEST_F(InputRecorderReplayTest, TheRecorderWritesEveryEventWithItsFrameAndLeavesTheGameItsInput) {
    const std::string path = (writableDir().path() / "input.txt").string();
    desktop::InputRecorder recorder(path, 42);
    ASSERT_TRUE(recorder.isOpen());
    recorder.startListening();
    playInput(recorder);
    // The frame given to finish becomes the recording's endFrame, and the file is read back only
    // after it.
    ASSERT_TRUE(recorder.finish(3));

    // Six dispatched events are heard as seven, as the dispatcher adds the cancel.
    EXPECT_EQ(heard, (std::vector<std::string>{"began 0 100,200", "moved 0 101.25,0.333333", "key 1 down", "key 1 up",
                                               "cancelled 0 101.25,0.333333", "began 0 300,400", "ended 0 310,400"}));
    const auto parsed = desktop::loadInputRecording(path);
    ASSERT_TRUE(parsed.recording) << parsed.error;
    EXPECT_EQ(parsed.recording->seed, 42u);
    EXPECT_EQ(parsed.recording->endFrame, 3u);
    // The cancel is recorded as an event of its own, in frame 3 and ahead of the Began that caused
    // it.
    EXPECT_EQ(parsed.recording->events,
              (std::vector<InputEvent>{InputEvent::touch(1, TouchPhase::Began, 0, Vec2(100, 200)),
                                       InputEvent::touch(1, TouchPhase::Moved, 0, Vec2(101.25f, 1.0f / 3)),
                                       InputEvent::keyEvent(2, KeyCode::Back, true),
                                       InputEvent::keyEvent(2, KeyCode::Back, false),
                                       InputEvent::touch(3, TouchPhase::Cancelled, 0, Vec2(101.25f, 1.0f / 3)),
                                       InputEvent::touch(3, TouchPhase::Began, 0, Vec2(300, 400)),
                                       InputEvent::touch(3, TouchPhase::Ended, 0, Vec2(310, 400))}));
}

TEST_F(InputRecorderReplayTest, ARecorderThatCannotWriteSaysSo) {
    // The parent folders do not exist, so opening fails at construction, and finish reports the
    // failure again instead of claiming a written file.
    desktop::InputRecorder recorder((writableDir().path() / "no" / "such" / "dir.txt").string(), 1);
    EXPECT_FALSE(recorder.isOpen());
    EXPECT_FALSE(recorder.finish(0));
}

TEST_F(InputRecorderReplayTest, AReplayGivesTheGameWhatTheRecordingHeardFrameByFrame) {
    const std::string path = (writableDir().path() / "input.txt").string();
    {
        // The inner scope ends the recorder before the replay begins, so the two never listen at
        // once.
        desktop::InputRecorder recorder(path, 42);
        recorder.startListening();
        playInput(recorder);
        ASSERT_TRUE(recorder.finish(3));
    }
    // The same listener hears both runs, so the first is copied and the list emptied.
    const std::vector<std::string> recorded = heard;
    heard.clear();

    auto parsed = desktop::loadInputRecording(path);
    ASSERT_TRUE(parsed.recording) << parsed.error;
    // Moves the recording out, so parsed.recording is not to be read after this.
    desktop::InputReplay replay(std::move(*parsed.recording));
    replay.startListening();
    replay.beforeFrame(1);
    // Each call gives out just its own frame's events: two for frame 1, two more for frame 2, and
    // the three left for frame 3.
    EXPECT_EQ(heard.size(), 2u);
    replay.beforeFrame(2);
    EXPECT_EQ(heard.size(), 4u);
    EXPECT_EQ(replay.eventsLeft(), 3u);
    replay.beforeFrame(3);
    EXPECT_EQ(replay.eventsLeft(), 0u);

    // The same events in the same order, on touch ids of the replay's own.
    std::vector<std::string> expected;
    for (std::string line : recorded) {
        // Only touch lines contain " 0 ", so "began 0 100,200" becomes "began 1000 100,200", while
        // "key 1 down" stays as it is.
        if (const std::size_t id = line.find(" 0 "); id != std::string::npos) line.replace(id, 3, " 1000 ");
        expected.push_back(line);
    }
    EXPECT_EQ(heard, expected);
}

TEST_F(InputRecorderReplayTest, LiveInputDoesNotReachTheGameDuringAReplay) {
    desktop::InputRecording recording;
    // The only event is due in frame 2, so anything heard before that would be live input leaking
    // through.
    recording.events = {InputEvent::touch(2, TouchPhase::Began, 0, Vec2(50, 60))};
    desktop::InputReplay replay(recording);
    replay.startListening();
    dispatcher().dispatchTouch(TouchPhase::Began, 0, Vec2(1, 2));
    dispatcher().dispatchTouch(TouchPhase::Moved, 0, Vec2(3, 4));
    dispatcher().dispatchKey(KeyCode::Back, true);
    replay.beforeFrame(1);
    EXPECT_TRUE(heard.empty());

    replay.beforeFrame(2);
    // A mouse click with the recorded touch's id does not cancel the replayed touch.
    dispatcher().dispatchTouch(TouchPhase::Began, 0, Vec2(7, 8));
    // One line in all: the live click is neither heard nor mixed up with the replayed touch, whose
    // id is 1000.
    EXPECT_EQ(heard, std::vector<std::string>{"began 1000 50,60"});
}

// Where the keys act: a button at (100, 900) and a grip in the middle.
struct Targets : engine::ControlTargets {
    std::optional<Vec2> mainButton() const override { return Vec2(100, 900); }
    std::optional<Vec2> pauseButton() const override { return std::nullopt; }
    std::optional<Vec2> steeringGrip() const override { return Vec2(360, 600); }
};

TEST_F(InputRecorderReplayTest, KeysAreRecordedAsTheTouchesTheyMakeAndReplayedAsSuch) {
    constexpr int kRightArrow = 79, kEnter = 40;  // SDL's scancodes
    const std::string path = (writableDir().path() / "input.txt").string();
    // Declared outside the scope because the controls are given only its address, so it has to
    // outlive the input object.
    Targets targets;
    {
        desktop::InputRecorder recorder(path, 7);
        recorder.startListening();
        engine::HostInput input;
        input.controls().setTargets(&targets);
        // The key goes down before any frame, but the finger is put down only by the first
        // beginFrame.
        input.controlKey(kRightArrow, engine::HostControl::SteerRight, true);
        // As a window's frames go: the events, the host's frame start, then the observers.
        for (std::uint64_t frame = 1; frame <= 4; ++frame) {
            // A release names no control; the key code alone tells which held control ends.
            if (frame == 3) input.controlKey(kRightArrow, std::nullopt, false);
            // Down and up both come before frame 4 begins, and this quick press must still give a
            // full touch.
            if (frame == 4) input.controlKey(kEnter, engine::HostControl::MainButton, true);
            if (frame == 4) input.controlKey(kEnter, std::nullopt, false);
            // The touches made here come before beforeFrame(frame) and are still recorded under
            // this frame, by the same rule as in playInput.
            input.beginFrame(1.0f / 60);
            recorder.beforeFrame(frame);
            recorder.afterFrame(frame, 0, nullptr);
        }
        ASSERT_TRUE(recorder.finish(4));
    }
    const auto parsed = desktop::loadInputRecording(path);
    ASSERT_TRUE(parsed.recording) << parsed.error;
    constexpr int steering = engine::hostTouchIds::kSteering, button = engine::hostTouchIds::kButtonPress;
    // The finger lands on the grip at x 360 and moves 10 units per frame: 370 in frame 1, 380 in
    // frame 2. The key is up by frame 3, so the finger lifts at 380 without another move. Enter
    // becomes a touch down and up on the button at (100, 900), under a different id.
    EXPECT_EQ(parsed.recording->events,
              (std::vector<InputEvent>{InputEvent::touch(1, TouchPhase::Began, steering, Vec2(360, 600)),
                                       InputEvent::touch(1, TouchPhase::Moved, steering, Vec2(370, 600)),
                                       InputEvent::touch(2, TouchPhase::Moved, steering, Vec2(380, 600)),
                                       InputEvent::touch(3, TouchPhase::Ended, steering, Vec2(380, 600)),
                                       InputEvent::touch(4, TouchPhase::Began, button, Vec2(100, 900)),
                                       InputEvent::touch(4, TouchPhase::Ended, button, Vec2(100, 900))}));
    const std::vector<std::string> recorded = heard;
    heard.clear();
    desktop::InputReplay replay(std::move(*parsed.recording));
    replay.startListening();
    for (std::uint64_t frame = 1; frame <= 4; ++frame) replay.beforeFrame(frame);
    // An ASSERT, since front() below needs a list that is not empty.
    ASSERT_EQ(heard.size(), recorded.size());
    // A replayed touch keeps its recorded id plus a fixed offset, which keeps it apart from live
    // touches, the steering finger included.
    EXPECT_EQ(heard.front(), "began " + std::to_string(steering + desktop::InputReplay::kTouchIdOffset) + " 360,600");
}

}  // namespace
