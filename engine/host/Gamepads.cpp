/*
 * Loads controller mappings, opens controllers as SDL reports them, and passes their buttons and
 * left stick on to HostControls. The constructor starts the SDL subsystem and adds the mappings;
 * from then on handle drives everything, one event at a time. Each open controller has an entry
 * that keeps the last value of both stick axes, because SDL reports one axis per event while
 * steering needs the pair.
 */
#include "engine/host/Gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/host/ControlBindings.h"
#include "engine/host/HostControls.h"

namespace engine {
namespace {

// Reads the file only when it is small enough to be a mapping file; empty when absent or too long.
std::vector<std::uint8_t> readMappingFile(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return {};
    const Sint64 size = SDL_RWsize(file);
    std::vector<std::uint8_t> text;
    // SDL_RWsize gives a negative number when it can't tell the size, so the sign is tested before
    // the cast to unsigned.
    if (size > 0 && static_cast<std::uint64_t>(size) <= Gamepads::kMaxMappingBytes) {
        text.resize(static_cast<std::size_t>(size));
        // Cuts the buffer to the bytes really read; a read that yields nothing leaves it empty,
        // which the constructor treats like an absent file.
        text.resize(SDL_RWread(file, text.data(), 1, text.size()));
    } else if (size > 0) {
        log("Gamepads: %s is too long for a mapping file (%lld bytes)", path.c_str(), static_cast<long long>(size));
    }
    SDL_RWclose(file);
    return text;
}

// Sint16 reaches down to -32768, which would come out just below -1 without the clamp.
float axisValue(Sint16 value) { return std::max(-1.0f, static_cast<float>(value) / 32767.0f); }

}  // namespace

int addGamepadMappings(std::span<const std::uint8_t> text) {
    // The upper limit also guarantees that the size fits the int that SDL_RWFromConstMem takes.
    if (text.empty() || text.size() > Gamepads::kMaxMappingBytes) {
        log("Gamepads: a mapping text of %zu bytes is refused", text.size());
        return -1;
    }
    SDL_RWops* memory = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    // The 1 tells SDL to close the stream, so it is not closed here.
    const int added = memory ? SDL_GameControllerAddMappingsFromRW(memory, 1) : -1;
    if (added < 0) log("Gamepads: no mappings taken: %s", SDL_GetError());
    return added;
}

Vec2 stickSteering(float x, float y) {
    const Vec2 stick(x, -y);
    const float length = stick.length();
    // Returning here also keeps a length of zero out of the division below.
    if (length <= Gamepads::kStickDeadZone) return {};
    // Rescaled so that steering starts from zero at the dead zone's edge instead of jumping:
    // length 0.625 gives (0.625 - 0.25) / 0.75 = 0.5. A corner such as (1, 1), about 1.41 long, is
    // cut to 1 first.
    const float travel = (std::min(length, 1.0f) - Gamepads::kStickDeadZone) / (1 - Gamepads::kStickDeadZone);
    return stick * (travel / length);
}

Gamepads::Gamepads(const std::string& mappingFile) {
    _started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!_started) {
        log("Gamepads: none (%s)", SDL_GetError());
        return;
    }
    const std::vector<std::uint8_t> text = readMappingFile(mappingFile);
    if (!text.empty()) {
        const int added = addGamepadMappings(text);
        if (added >= 0) log("Gamepads: %d mappings from %s", added, mappingFile.c_str());
    }
    // Controllers plugged in before the start arrive as SDL_CONTROLLERDEVICEADDED too.
}

Gamepads::~Gamepads() {
    // The controllers are closed while the subsystem that owns them is still running.
    for (auto& [id, pad] : _open) SDL_GameControllerClose(pad.controller);
    if (_started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::handle(const SDL_Event& event, HostControls& controls) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: open(event.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: close(event.cdevice.which, controls); return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto control = hostControlOfButton(static_cast<SDL_GameControllerButton>(event.cbutton.button))) {
                // The source pairs the controller's id with the button, so the same button on two
                // controllers is tracked separately.
                controls.control({event.cbutton.which, event.cbutton.button}, *control, event.type == SDL_CONTROLLERBUTTONDOWN);
            }
            return true;
        case SDL_CONTROLLERAXISMOTION: axisMoved(event.caxis, controls); return true;
        default: return false;
    }
}

// The added event carries a device index, which can change as controllers come and go; the other
// controller events carry the instance id, hence the key of _open.
void Gamepads::open(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        log("Gamepads: can't open controller %d: %s", deviceIndex, SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (_open.contains(id)) {
        SDL_GameControllerClose(controller);  // opened once already; SDL counts the openings
        return;
    }
    _open[id].controller = controller;
    const char* name = SDL_GameControllerName(controller);
    log("Gamepads: %s plugged in", name ? name : "a controller");
}

void Gamepads::close(std::int32_t id, HostControls& controls) {
    const auto found = _open.find(id);
    if (found == _open.end()) return;
    SDL_GameControllerClose(found->second.controller);
    _open.erase(found);
    // Drops any steering this controller still held, so that the direction does not outlast it.
    controls.forgetGamepad(id);
    log("Gamepads: a controller was unplugged");
}

void Gamepads::axisMoved(const SDL_ControllerAxisEvent& axis, HostControls& controls) {
    const auto found = _open.find(axis.which);
    if (found == _open.end()) return;
    Pad& pad = found->second;
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX) pad.x = axisValue(axis.value);
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY) pad.y = axisValue(axis.value);
    // Both axes are sent whichever one moved. An event of another axis changes neither and repeats
    // the same steering.
    controls.stick(axis.which, stickSteering(pad.x, pad.y));
}

}  // namespace engine
