/*
 * Writes and reads integers with the most significant byte first, independent of the machine's own
 * byte order. Every read calls `need` before it touches the data, so a failed read throws and
 * leaves the position unchanged.
 */
#include "ByteCursor.h"

#include "Failure.h"

namespace assetbake {

void putU8(Bytes& out, std::uint8_t value) { out.push_back(value); }

void putU16(Bytes& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

void putI32(Bytes& out, std::int32_t value) {
    // Shifting the unsigned form keeps the two's complement bits: -2 is written as FF FF FF FE.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
}

void ByteCursor::need(size_t count, const char* field) const {
    // Comparing with what remains avoids adding `count` to the position, a sum that could wrap for
    // a huge count.
    if (remaining() < count) {
        throw Failure(_what + ": " + field + " at byte " + std::to_string(_position) + " runs past the end (" +
                      std::to_string(_bytes.size()) + " bytes)");
    }
}

std::uint8_t ByteCursor::u8(const char* field) {
    need(1, field);
    return _bytes[_position++];
}

std::uint16_t ByteCursor::u16(const char* field) {
    need(2, field);
    // The bytes 12 34 (hex) give 0x1234.
    const auto value = static_cast<std::uint16_t>((_bytes[_position] << 8) | _bytes[_position + 1]);
    _position += 2;
    return value;
}

std::int32_t ByteCursor::i32(const char* field) {
    need(4, field);
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value = (value << 8) | _bytes[_position + static_cast<size_t>(i)];
    }
    _position += 4;
    return static_cast<std::int32_t>(value);
}

Bytes ByteCursor::take(size_t count, const char* field) {
    // Checked before the copy, so a corrupt length in a file raises a Failure instead of a huge
    // allocation.
    need(count, field);
    Bytes out(_bytes.begin() + static_cast<std::ptrdiff_t>(_position),
              _bytes.begin() + static_cast<std::ptrdiff_t>(_position + count));
    _position += count;
    return out;
}

}  // namespace assetbake
