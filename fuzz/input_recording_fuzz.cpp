// The input recording files of --replay.
#include "desktop/InputRecording.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const desktop::ParsedRecording parsed = desktop::parseInputRecording(fuzzsupport::text(data, size));
    // What parses must write back into the same recording.
    if (parsed.recording) {
        const desktop::ParsedRecording again = desktop::parseInputRecording(desktop::formatInputRecording(*parsed.recording));
        if (!again.recording || again.recording->events != parsed.recording->events) __builtin_trap();
    }
    return 0;
}
