// Values in the settings store: whatever text a key holds, every typed read answers, and a text
// reads back as it was written. Input: key, NUL, value.
#include "engine/platform/Settings.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (fuzzsupport::scratchDirectory(), true);
    (void)ready;
    const std::string input = fuzzsupport::text(data, size);
    const std::size_t split = std::min(input.find('\0'), input.size());
    const std::string key = input.substr(0, split), value = input.substr(std::min(split + 1, input.size()));
    engine::Settings& settings = engine::Settings::instance();
    settings.setStringForKey(key, value);
    settings.getIntegerForKey(key);
    settings.getFloatForKey(key);
    settings.getDoubleForKey(key);
    settings.getBoolForKey(key);
    if (settings.getStringForKey(key) != value) __builtin_trap();
    settings.deleteValueForKey(key);
    return 0;
}
