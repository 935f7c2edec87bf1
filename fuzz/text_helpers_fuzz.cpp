// Base64, UTF-8, UTF-16 and URI helpers of the string utilities.
#include "fuzz/FuzzSupport.h"
#include "util/StringUtil.h"
#include "util/base64.h"

// Nothing is expected of helpers that get malformed text except that they return; the traps fire
// only where a round trip must restore its input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzzsupport::text(data, size);
    // The first two bytes also pick the cut range, start 0 to 7 and count 0 to 15: bytes 10 and 18
    // give start 2 and count 2. The size checks keep short input from being read past its end.
    const int start = size > 0 ? data[0] % 8 : 0, count = size > 1 ? data[1] % 16 : 0;
    if (base64_decode(base64_encode(data, static_cast<unsigned>(size))) != text) __builtin_trap();
    base64_decode(text);
    StringUtil::UriEncode(text);
    StringUtil::getLengthUtf8String(text);
    StringUtil::cutUtf8String(text, start, count);
    std::u16string wide;
    if (StringUtil::utf8ToUtf16(text, wide)) {
        std::string back;
        // Text accepted as UTF-8 has to survive the trip to UTF-16 and back unchanged.
        if (!StringUtil::utf16ToUtf8(wide, back) || back != text) __builtin_trap();
        StringUtil::cutUtf816ToUtf8(wide, start, count);
    }
    // The same bytes taken as UTF-16 units.
    const std::u16string units(reinterpret_cast<const char16_t*>(data), size / 2);
    std::string narrow;
    // The result is ignored because arbitrary units may hold unpaired surrogates, which have no
    // UTF-8 form.
    StringUtil::utf16ToUtf8(units, narrow);
    return 0;
}
