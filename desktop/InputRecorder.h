#pragma once
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "desktop/InputTap.h"
#include "engine/host/HostApp.h"

namespace desktop {

// --record FILE: writes the seed and every touch and key that reaches the game, live or from the
// pilot, each with the frame it came before (the format is in InputRecording.h). The file is
// written as the run goes, a frame at a time, so a run that breaks off still leaves its input.
// Main thread only.
class InputRecorder : public engine::FrameObserver {
public:
    // Opens the file and writes the header; isOpen() tells whether that worked.
    InputRecorder(const std::string& path, std::uint64_t seed);
    bool isOpen() const { return _ok; }

    // Starts hearing the input: call before the first frame, once the director exists.
    void startListening();

    void beforeFrame(std::uint64_t frame) override;
    void afterFrame(std::uint64_t frame, double milliseconds, engine::Renderer* renderer) override;

    // Writes the end line with the number of frames that ran and closes the file. False when
    // anything could not be written.
    bool finish(std::uint64_t framesRun);

private:
    void add(const std::string& line);
    void flush();

    std::ofstream _out;
    bool _ok = false;
    // Events heard now belong to this frame: window input arrives before its frame's observers run.
    std::uint64_t _frame = 1;
    std::string _pending;
    std::unique_ptr<InputTap> _tap;
};

}  // namespace desktop
