#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "desktop/InputRecording.h"
#include "desktop/InputTap.h"
#include "engine/host/HostApp.h"

namespace desktop {

// --replay FILE: feeds the recorded events to the game before the frames they were recorded
// for, and holds live input back (a window still pumps the mouse and the keys), so the run gets
// exactly the recorded input. Replayed touches keep their recorded ids apart from the mouse's by an
// offset, so a live click can never cancel one. Main thread only.
class InputReplay : public engine::FrameObserver {
public:
    static constexpr int kTouchIdOffset = kTouchIdCount;

    explicit InputReplay(InputRecording recording) : _recording(std::move(recording)) {}

    // Starts holding live input back: call before the first frame, once the director exists.
    void startListening();

    void beforeFrame(std::uint64_t frame) override;

    // Recorded events not dispatched yet (the run ended before their frame).
    std::size_t eventsLeft() const { return _recording.events.size() - _next; }

private:
    void dispatch(const InputEvent& event);

    InputRecording _recording;
    std::size_t _next = 0;
    bool _dispatching = false;
    std::unique_ptr<InputTap> _tap;
};

}  // namespace desktop
