#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "resources/DataResZip.h"

// Decodes the pack index: records from offset 0 to the end, record i for image id i, each
//   length(2) key(1) type(1) N(2) name(N) F(2) file(F) offset(4) size(4)
// with big-endian integers and both texts restored by adding the key (mod 256). The length counts
// the whole record and moves the position. A damaged index never reads outside its buffer: reading
// stops at the first record that does not fit or is shorter than its fields, the problem is
// logged and the records read before it are kept.
class PackIndexReader {
public:
    static constexpr std::size_t kFixedSize = 16;

    static std::vector<std::unique_ptr<DataResZip>> read(const std::vector<std::uint8_t>& data,
                                                         const std::string& label);

private:
    // Parses the record in [begin, begin + length); null when its fields overrun it.
    static std::unique_ptr<DataResZip> parseRecord(const std::uint8_t* begin, std::size_t length);
};
