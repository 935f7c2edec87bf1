#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "resources/DataResZip.h"

// The bytes of one packed image with its file header restored.
class PackedImage {
public:
    // PNG signature and the start of the IHDR chunk; the JFIF start of a JPEG up to its first
    // quantisation table marker.
    static const std::vector<std::uint8_t>& pngHeader();
    static const std::vector<std::uint8_t>& jpegHeader();

    // Reads the entry's data file and copies its byte range with the header of its type written
    // over the first bytes. Empty (with a log line naming `label`) when the file is missing or the
    // range does not lie inside it or is shorter than the header to restore.
    static std::vector<std::uint8_t> extract(const DataResZip& entry, const std::string& label);

    // Writes the header of `type` over the first bytes; false if the buffer is shorter than it.
    static bool restoreHeader(std::vector<std::uint8_t>& bytes, int type);
};
