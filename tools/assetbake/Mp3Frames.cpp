/*
 * Checks an MP3 by hopping from frame header to frame header, using each header to work out where
 * the next one must start. A leading ID3v2 tag is stepped over and a trailing ID3v1 tag ends the
 * walk. The frame count then gives the duration.
 */
#include "Mp3Frames.h"

#include "Failure.h"

namespace assetbake {

namespace {

size_t skipId3(const Bytes& bytes) {
    if (bytes.size() >= 10 && bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3') {
        // The size holds 7 bits per byte and leaves out the 10-byte tag header: size bytes 0, 0,
        // 2, 1 mean 2 * 128 + 1 = 257, so audio starts at 267.
        return 10 + ((size_t{bytes[6]} & 0x7F) << 21 | (size_t{bytes[7]} & 0x7F) << 14 |
                     (size_t{bytes[8]} & 0x7F) << 7 | (size_t{bytes[9]} & 0x7F));
    }
    return 0;
}

}  // namespace

Mp3Summary scanMp3(const Bytes& bytes, const std::string& what) {
    // Kilobits per second by header index. Index 0 (free format) and 15 (invalid) are both 0, so
    // one test rejects them.
    static constexpr int kBitrates[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    Mp3Summary summary;
    size_t at = skipId3(bytes);
    while (at + 4 <= bytes.size()) {
        if (bytes.size() - at == 128 && bytes[at] == 'T' && bytes[at + 1] == 'A' && bytes[at + 2] == 'G') {
            break;  // a trailing ID3v1 tag
        }
        const std::string where = what + ": frame " + std::to_string(summary.frames) + " at byte " + std::to_string(at);
        if (bytes[at] != 0xFF || (bytes[at + 1] & 0xE0) != 0xE0) {
            throw Failure(where + ": no frame sync");
        }
        const int version = (bytes[at + 1] >> 3) & 3;
        const int layer = (bytes[at + 1] >> 1) & 3;
        // In the header bits, version 3 means MPEG-1 and layer 1 means Layer III.
        if (version != 3 || layer != 1) {
            throw Failure(where + ": not MPEG-1 Layer III");
        }
        const int bitrate = kBitrates[bytes[at + 2] >> 4];
        const int rateIndex = (bytes[at + 2] >> 2) & 3;
        if (bitrate == 0 || rateIndex != 0) {
            throw Failure(where + ": bit rate or sample rate other than 44.1 kHz");
        }
        const int padding = (bytes[at + 2] >> 1) & 1;
        // The division rounds down: 128 kbit/s gives 417 bytes, or 418 with the padding bit set.
        const size_t length = static_cast<size_t>(144 * bitrate * 1000 / 44100 + padding);
        if (at + length > bytes.size()) {
            throw Failure(where + ": truncated");
        }
        at += length;
        ++summary.frames;
    }
    if (summary.frames == 0) {
        throw Failure(what + ": no MPEG audio frames");
    }
    // A Layer III frame of MPEG-1 holds 1152 samples per channel. An Info frame counts like any
    // other.
    summary.seconds = summary.frames * 1152.0 / 44100.0;
    return summary;
}

}  // namespace assetbake
