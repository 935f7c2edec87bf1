#pragma once
#include "Files.h"
#include "Synth.h"

namespace assetbake {

// Constant-bit-rate MPEG-1 Layer III at 44.1 kHz with a LAME "Info" frame first: it records the
// encoder delay and padding, so gapless decoders play exactly the samples given (music loops seamlessly).
Bytes encodeMp3(const Pcm& pcm, int kbps);

}  // namespace assetbake
