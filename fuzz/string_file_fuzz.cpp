// The string files of the resource tables.
#include "fuzz/FuzzSupport.h"
#include "resources/StringFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StringFileReader::read(fuzzsupport::bytes(data, size), 64, "fuzz");
    return 0;
}
