#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Decodes a string file: 4 unread bytes, a one-byte key added (mod 256) to every text byte, then
// records of a 2-byte big-endian length and that many bytes, one per string id from 0 upward.
// A damaged file never reads outside its buffer: reading stops at the first record that does not
// fit, the problem is logged and the strings read before it are kept.
class StringFileReader {
public:
    static constexpr std::size_t kHeaderSize = 5;

    // At most `maxStrings` texts; `label` names the file in log lines.
    static std::vector<std::string> read(const std::vector<std::uint8_t>& data, std::size_t maxStrings,
                                         const std::string& label);
};
