/*
 * Turns the input heard through a tap into text lines, gathers them in _pending and writes them
 * out once a frame. The tap's handlers stamp each line with _frame, which the two frame callbacks
 * move on. _ok remembers a failed write until finish() reports it.
 */
#include "desktop/InputRecorder.h"

#include "desktop/InputRecording.h"
#include "engine/core/Touch.h"

namespace desktop {

InputRecorder::InputRecorder(const std::string& path, std::uint64_t seed)
    : _out(path, std::ios::binary | std::ios::trunc) {
    _out << formatRecordingHeader(seed);
    _out.flush();
    _ok = static_cast<bool>(_out);
}

void InputRecorder::startListening() {
    _tap = std::make_unique<InputTap>(
        [this](engine::TouchPhase phase, engine::Touch* touch, engine::Event*) {
            add(formatInputEvent(InputEvent::touch(_frame, phase, touch->getId(), touch->getLocation())));
            return true;  // claimed, so that its later phases are heard too
        },
        [this](engine::KeyCode key, bool pressed, engine::Event*) {
            add(formatInputEvent(InputEvent::keyEvent(_frame, key, pressed)));
        });
}

void InputRecorder::beforeFrame(std::uint64_t frame) { _frame = frame; }

void InputRecorder::afterFrame(std::uint64_t frame, double, engine::Renderer*) {
    // Input heard between two frames belongs to the later one: after frame 7 it is stamped 8.
    _frame = frame + 1;
    flush();
}

bool InputRecorder::finish(std::uint64_t framesRun) {
    // The tap goes first, so that no event line can land behind the end line, where the parser
    // would refuse it.
    _tap.reset();
    add(formatRecordingEnd(framesRun));
    flush();
    _out.close();
    return _ok && !_out.fail();
}

void InputRecorder::add(const std::string& line) { _pending += line; }

void InputRecorder::flush() {
    if (_pending.empty() || !_out.is_open()) return;
    _out << _pending;
    _out.flush();
    _pending.clear();
    _ok = _ok && static_cast<bool>(_out);
}

}  // namespace desktop
