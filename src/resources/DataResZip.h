#pragma once
#include <cstdint>
#include <string>

// One pack index entry: where the bytes of one image id are stored and which header they lack.
struct DataResZip {
    std::string _file;         // packed data file holding the image's bytes
    std::string _name;         // second text of the record; kept, not used by the lookup
    std::int32_t _offset = 0;  // byte offset of the image in _file
    std::int32_t _size = 0;    // byte count; 0 means the image is a plain asset
    int _type = 0;             // header to restore: kTypePng, kTypeJpeg, anything else none

    static constexpr int kTypePng = 1;
    static constexpr int kTypeJpeg = 2;
};
