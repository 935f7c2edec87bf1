// The gamepad mapping file a player may put in the data directory, read as the window reads it.
#include "engine/host/Gamepads.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::writeScratchFile("gamecontrollerdb.txt", data, size);
    // Each run starts SDL's controller support afresh, so mappings never pile up between inputs.
    const engine::Gamepads gamepads(fuzzsupport::scratchDirectory() + "gamecontrollerdb.txt");
    return 0;
}
