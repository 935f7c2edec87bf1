/*
 * Numbers are written with the high byte first, and texts are shifted by a one-byte key after a
 * length counted in bytes. The string file and index record builders are put together from the
 * same small put functions.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Builders of hand-made string files and pack index records, in the layouts the readers expect.
namespace resfixtures {

using Bytes = std::vector<std::uint8_t>;

// Keeps only the low 16 bits: 258 becomes 1, 2, and anything above 65535 loses its upper part.
inline void putU16(Bytes& out, std::size_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

inline void putI32(Bytes& out, std::int32_t value) {
    // Shifting the unsigned form gives plain bits for negative values too: -1 becomes four bytes
    // of 255.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

// Stores each text byte minus the key, so that adding the key restores it.
inline void putHidden(Bytes& out, const std::string& text, std::uint8_t key) {
    for (const char c : text) out.push_back(static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) - key));
}

inline Bytes stringFile(std::uint8_t key, const std::vector<std::string>& texts) {
    Bytes out = {'G', 'W', 'S', 'F', key};
    for (const std::string& text : texts) {
        putU16(out, text.size());
        putHidden(out, text, key);
    }
    return out;
}

struct IndexRecord {
    std::uint8_t key = 0;
    std::uint8_t type = 1;
    std::string name;
    std::string file;
    std::int32_t offset = 0;
    std::int32_t size = 0;
};

inline Bytes indexRecord(const IndexRecord& r) {
    Bytes out;
    // The length counts its own 2 bytes: 2 + 1 + 1 + 2 + 2 + 4 + 4 = 16, plus both texts.
    putU16(out, 16 + r.name.size() + r.file.size());
    out.push_back(r.key);
    out.push_back(r.type);
    putU16(out, r.name.size());
    putHidden(out, r.name, r.key);
    putU16(out, r.file.size());
    putHidden(out, r.file, r.key);
    putI32(out, r.offset);
    putI32(out, r.size);
    return out;
}

inline Bytes concat(const std::vector<Bytes>& parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

}  // namespace resfixtures
