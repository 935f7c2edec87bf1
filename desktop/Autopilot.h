#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "desktop/FlightPlanner.h"
#include "desktop/PilotFinger.h"
#include "desktop/PlayFieldReader.h"
#include "engine/host/HostApp.h"

class MenuScreen;
class PlayScreen;

namespace desktop {

// --autoplay: the built-in pilot. It plays the way a person does, only through touches given before
// each frame: on the menu it waits a moment, then taps the play button (found among the menu's
// buttons by its picture); in a run it puts a finger down and drags, so that the plane (which moves
// by 1.5 times each drag) goes where FlightPlanner says; at game over it lets go and waits for the
// next menu. A test ad on screen it looks at for a moment and then taps away; from the pause panel
// that an ad leaves over the run it taps the close button, and the run goes on. It reads the screen
// from the nodes and nothing else, uses no clock but the frames, and draws no random numbers, so a
// seed replays the same games. Logs each finished run. Main thread only.
class Autopilot : public engine::FrameObserver {
public:
    // Menu frames before the tap, the tap's length, and the frames after which a tap that did not
    // lead to a run is tried again.
    static constexpr int kMenuWaitFrames = 30;
    static constexpr int kTapFrames = 6;
    static constexpr int kTapRetryFrames = 120;
    // Frames it watches a test ad before tapping it away; frames before it taps the pause panel's button.
    static constexpr int kAdWatchFrames = 60;
    static constexpr int kPauseWaitFrames = 30;

    explicit Autopilot(FlightSettings settings = {}) : _planner(settings) {}

    void beforeFrame(std::uint64_t frame) override;

private:
    // Taps where `target` says once `frames` (counted here) reaches `wait` (below
    // kTapRetryFrames); tries again after kTapRetryFrames.
    void tapAfter(int& frames, int wait, const std::function<std::optional<engine::Vec2>()>& target);
    void onMenu(const MenuScreen& menu);
    void onPlay(const PlayScreen& play);
    void fly(const engine::Node& layer, const PlayField& field);
    void noteFinishedRuns(std::uint64_t frame);

    PilotFinger _finger;
    PlayFieldReader _reader;
    FlightPlanner _planner;
    int _menuFrames = 0;
    int _adFrames = 0;
    int _pauseFrames = 0;
    int _runsNoted = 0;
};

}  // namespace desktop
