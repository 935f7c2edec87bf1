// What the system keyboard types into a text field: any bytes, inserted or deleted piece by piece.
// Byte 0 sets the character limit (0 for none), byte 1 secret entry; the rest is cut at NUL bytes
// into pieces, each typed in, or a Backspace when it is the one byte 0x7F.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Utf8.h"
#include "fuzz/FuzzSupport.h"
#include "widgets/TextFieldExTTF.h"

namespace {
const std::string kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    TextFieldExTTF* field = TextFieldExTTF::textFieldWithPlaceHolder("Name", kFont, 24, nullptr);
    if (!field) __builtin_trap();
    const int limit = data[0] == 0 ? -1 : data[0];
    field->setMaxChar(limit);
    field->setSecureTextEntry((data[1] & 1) != 0);
    for (const std::string& piece : fuzzsupport::splitAtNul(fuzzsupport::text(data + 2, size - 2))) {
        if (piece == "\x7F") {
            field->deleteBackward();
        } else {
            field->insertText(piece.data(), piece.size());
        }
        // Always well-formed, counted right and within the limit.
        const std::string& text = field->getString();
        if (engine::sanitizedUtf8(text) != text) __builtin_trap();
        if (engine::utf8CharacterCount(text) != field->getCharCount()) __builtin_trap();
        if (limit >= 0 && field->getCharCount() > static_cast<std::size_t>(limit)) __builtin_trap();
    }
    engine::AutoreleasePool::instance().drain();
    return 0;
}
