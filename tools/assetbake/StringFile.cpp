/*
 * Packs a list of texts into one binary file and reads it back, shifting each text byte by a key.
 * encodeStringFile and decodeStringFile mirror each other field by field, so the layout must
 * change in both together.
 */
#include "StringFile.h"

#include "ByteCursor.h"
#include "Failure.h"

namespace assetbake {

namespace {

// Four bytes the loader skips; they mark the file as ours for a person looking at it.
constexpr std::uint8_t kMagic[4] = {'G', 'W', 'S', '1'};

}  // namespace

Bytes encodeStringFile(const std::vector<std::string>& texts, std::uint8_t key) {
    Bytes out(std::begin(kMagic), std::end(kMagic));
    putU8(out, key);
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string& text = texts[i];
        if (text.size() > 0xFFFF) {
            throw Failure("text " + std::to_string(i) + " is longer than 65535 bytes");
        }
        putU16(out, static_cast<std::uint16_t>(text.size()));
        for (char c : text) {
            // Unsigned wrap makes this reversible: 0x41 with key 0x50 is stored as 0xF1, and
            // adding 0x50 back gives 0x141, cut to 0x41.
            out.push_back(static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) - key));
        }
    }
    return out;
}

std::vector<std::string> decodeStringFile(const Bytes& bytes, const std::string& what) {
    ByteCursor cursor(bytes, what);
    cursor.take(4, "header");
    const std::uint8_t key = cursor.u8("key");
    std::vector<std::string> texts;
    // No count is stored, so records run until the bytes end; an empty text is still a record, of
    // length 0.
    while (!cursor.atEnd()) {
        const std::string record = "text " + std::to_string(texts.size());
        const std::uint16_t length = cursor.u16((record + " length").c_str());
        const Bytes stored = cursor.take(length, (record + " bytes").c_str());
        std::string text;
        for (std::uint8_t b : stored) {
            text.push_back(static_cast<char>(static_cast<std::uint8_t>(b + key)));
        }
        texts.push_back(std::move(text));
    }
    return texts;
}

}  // namespace assetbake
