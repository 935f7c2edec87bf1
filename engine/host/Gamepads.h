#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "engine/math/Vec2.h"

struct _SDL_GameController;
struct SDL_ControllerAxisEvent;
union SDL_Event;

namespace engine {

class HostControls;

// The game controllers plugged in, through SDL's game controller API: SDL's own mappings, and
// those of a mapping file when there is one. Controllers plugged in or out while the game runs are
// opened and closed; their d-pad and buttons become host controls (ControlBindings) and their left
// stick steers. Main thread only.
class Gamepads {
public:
    // Longer mapping files are refused: the community's whole database is well under this.
    static constexpr std::size_t kMaxMappingBytes = 1 << 20;
    // Stick travel (of 1) that counts as resting: worn sticks do not come back to the centre.
    static constexpr float kStickDeadZone = 0.25f;

    // Starts SDL's game controller support (false: logged, and no gamepads) and adds the mappings
    // of `mappingFile` if that file exists.
    explicit Gamepads(const std::string& mappingFile);
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // A controller event goes to `controls`; false for every other event.
    bool handle(const SDL_Event& event, HostControls& controls);
    std::size_t size() const { return _open.size(); }

private:
    void open(int deviceIndex);
    void close(std::int32_t id, HostControls& controls);
    void axisMoved(const SDL_ControllerAxisEvent& axis, HostControls& controls);

    struct Pad {
        _SDL_GameController* controller = nullptr;
        float x = 0, y = 0;  // left stick, -1..1, y down as SDL gives it
    };
    bool _started = false;
    std::map<std::int32_t, Pad> _open;  // by SDL's joystick instance id
};

// Adds the SDL mappings of a mapping file's text, one a line. -1 (logged) when SDL takes none of
// them or the text is longer than Gamepads::kMaxMappingBytes; otherwise the number added.
int addGamepadMappings(std::span<const std::uint8_t> text);

// A stick's position (each axis -1..1, y down) as a steering direction (y up, length 0..1): zero
// inside the dead zone, from there growing to full length at the rim.
Vec2 stickSteering(float x, float y);

}  // namespace engine
