// The UTF-8 <-> UTF-16 glue every string to and from the Java side goes through.
#include <optional>

#include "engine/base/Utf16.h"
#include "engine/base/Utf8.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzzsupport::text(data, size);
    const std::u16string wide = engine::utf8ToUtf16(text);
    engine::utf16ToUtf8(wide);
    // The strict conversion takes exactly the well-formed texts, and those the lenient one keeps.
    const std::optional<std::u16string> strict = engine::strictUtf8ToUtf16(text);
    if (strict.has_value() != engine::isValidUtf8(text)) __builtin_trap();
    if (strict && (*strict != wide || engine::strictUtf16ToUtf8(*strict) != text)) __builtin_trap();
    // Whatever the Java side hands over comes out well-formed.
    const std::u16string units(reinterpret_cast<const char16_t*>(data), size / 2);
    if (!engine::isValidUtf8(engine::utf16ToUtf8(units))) __builtin_trap();
    return 0;
}
