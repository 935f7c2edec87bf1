#pragma once
#include <string>

#include "Files.h"

namespace assetbake {

struct Mp3Summary {
    int frames = 0;
    double seconds = 0.0;
};

// Walks the MPEG audio frames of a file (an ID3v2 tag first is skipped). Throws Failure, naming
// `what`, unless the file is a clean sequence of MPEG-1 Layer III frames at 44.1 kHz.
Mp3Summary scanMp3(const Bytes& bytes, const std::string& what);

}  // namespace assetbake
