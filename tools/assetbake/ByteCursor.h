/*
 * Declares the byte writers and the cursor that reads their output back in the same order. Each
 * read names its field, so an error can say what was being read and where.
 */
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "Files.h"

namespace assetbake {

// Big-endian writer and bounds-checked reader for the data file formats.
void putU8(Bytes& out, std::uint8_t value);
void putU16(Bytes& out, std::uint16_t value);
void putI32(Bytes& out, std::int32_t value);

class ByteCursor {
public:
    // `what` names the file in error messages.
    ByteCursor(const Bytes& bytes, std::string what) : _bytes(bytes), _what(std::move(what)) {}

    size_t position() const { return _position; }
    // Not checked against the size; `remaining` gives 0 past the end, so the next integer read
    // throws.
    void seek(size_t position) { _position = position; }
    bool atEnd() const { return _position >= _bytes.size(); }
    size_t remaining() const { return _position < _bytes.size() ? _bytes.size() - _position : 0; }

    std::uint8_t u8(const char* field);
    std::uint16_t u16(const char* field);
    std::int32_t i32(const char* field);
    Bytes take(size_t count, const char* field);

private:
    void need(size_t count, const char* field) const;

    // Held by reference, so the buffer must outlive the cursor.
    const Bytes& _bytes;
    std::string _what;
    size_t _position = 0;
};

}  // namespace assetbake
