// The desktop program's command line; the input's NUL bytes separate the arguments.
#include "desktop/CommandLine.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    desktop::parseCommandLine(fuzzsupport::splitAtNul(fuzzsupport::text(data, size)));
    return 0;
}
