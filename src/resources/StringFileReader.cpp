/*
 * Walks the buffer once from front to back, turning length-prefixed records into strings, and
 * compares the bytes left with the bytes needed before it reads a length or a text.
 */
#include "resources/StringFileReader.h"

#include "engine/base/Log.h"
#include "util/Util.h"

std::vector<std::string> StringFileReader::read(const std::vector<std::uint8_t>& data, std::size_t maxStrings,
                                                const std::string& label) {
    std::vector<std::string> strings;
    if (data.size() < kHeaderSize) {
        engine::log("Res: string file %s is missing or shorter than %zu bytes", label.c_str(), kHeaderSize);
        return strings;
    }
    const std::uint8_t key = data[4];
    std::size_t pos = kHeaderSize;
    while (pos < data.size() && strings.size() < maxStrings) {
        if (data.size() - pos < 2) {
            engine::log("Res: string file %s: record %zu at %zu has a cut length field", label.c_str(),
                        strings.size(), pos);
            break;
        }
        const std::size_t length = static_cast<std::size_t>(Util::byteToShort(&data[pos]));
        if (data.size() - pos - 2 < length) {
            engine::log("Res: string file %s: record %zu at %zu needs %zu bytes, %zu left", label.c_str(),
                        strings.size(), pos, length, data.size() - pos - 2);
            break;
        }
        std::string text(length, '\0');
        for (std::size_t i = 0; i < length; ++i) {
            // The sum is cut back to 8 bits: with key 10, a stored 250 gives 260 - 256 = 4.
            text[i] = static_cast<char>(static_cast<std::uint8_t>(data[pos + 2 + i] + key));
        }
        strings.push_back(std::move(text));
        // A zero length still stores an empty string and advances by 2, which keeps the later ids
        // in step.
        pos += length + 2;
    }
    return strings;
}
