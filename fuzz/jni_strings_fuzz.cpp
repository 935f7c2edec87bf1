// The UTF-8 <-> UTF-16 glue every string to and from the Java side goes through.
#include "engine/platform/jni/Utf16.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzzsupport::text(data, size);
    const std::u16string wide = engine::jni::utf8ToUtf16(text);
    engine::jni::utf16ToUtf8(wide);
    engine::jni::utf16ToUtf8(std::u16string(reinterpret_cast<const char16_t*>(data), size / 2));
    return 0;
}
