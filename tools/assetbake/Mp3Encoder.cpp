/*
 * Turns float PCM into a complete MP3 in memory by way of LAME. Samples become 16-bit integers,
 * are encoded in one call and flushed, and then the first frame is overwritten with the final Info
 * frame. That order matters, since the Info frame's totals are known only after the flush. Any
 * LAME error ends in a Failure.
 */
#include "Mp3Encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "Failure.h"

namespace assetbake {

namespace {

// Lets unique_ptr close the encoder on every exit, including the throws.
struct LameDeleter {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

// Clamping first keeps the value within the range of a short: 1.7 becomes 32767 and -1.0 becomes
// -32767, while 0.5 rounds to 16384.
std::vector<short> toShorts(const std::vector<float>& samples) {
    std::vector<short> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), [](float s) {
        return static_cast<short>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return out;
}

}  // namespace

Bytes encodeMp3(const Pcm& pcm, int kbps) {
    std::unique_ptr<lame_global_flags, LameDeleter> lame(lame_init());
    if (!lame) {
        throw Failure("LAME could not be initialised");
    }
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_num_channels(lame.get(), pcm.channels);
    lame_set_mode(lame.get(), pcm.channels == 1 ? MONO : JOINT_STEREO);
    lame_set_brate(lame.get(), kbps);
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_quality(lame.get(), 2);
    lame_set_bWriteVbrTag(lame.get(), 1);
    // With automatic ID3 tags off, the stream begins with the Info placeholder, which the final
    // copy to offset 0 relies on.
    lame_set_write_id3tag_automatic(lame.get(), 0);
    // The settings above take effect here, so they must all be made before this call.
    if (lame_init_params(lame.get()) < 0) {
        throw Failure("LAME rejected the encoding parameters");
    }
    const std::vector<short> shorts = toShorts(pcm.samples);
    const auto frames = static_cast<int>(pcm.frames());
    // 1.25 * frames + 7200 is LAME's worst case for one encode call; the extra 16384 bytes leave
    // room for the flush. For 44100 frames that makes 78709 bytes.
    Bytes out(static_cast<size_t>(1.25 * frames + 7200 + 16384));
    // The frame count is per channel. Mono passes the same samples as left and right, while stereo
    // is read as interleaved pairs.
    int written = pcm.channels == 1
                      ? lame_encode_buffer(lame.get(), shorts.data(), shorts.data(), frames, out.data(),
                                           static_cast<int>(out.size()))
                      : lame_encode_buffer_interleaved(lame.get(), const_cast<short*>(shorts.data()), frames,
                                                       out.data(), static_cast<int>(out.size()));
    if (written < 0) {
        throw Failure("LAME encoding failed (" + std::to_string(written) + ")");
    }
    const int flushed = lame_encode_flush(lame.get(), out.data() + written, static_cast<int>(out.size()) - written);
    if (flushed < 0) {
        throw Failure("LAME flush failed (" + std::to_string(flushed) + ")");
    }
    out.resize(static_cast<size_t>(written + flushed));
    // The first frame was written as a placeholder; the finished Info frame replaces it in place.
    Bytes tag(4096);
    const size_t tagSize = lame_get_lametag_frame(lame.get(), tag.data(), tag.size());
    if (tagSize == 0 || tagSize > out.size()) {
        throw Failure("LAME produced no Info frame");
    }
    std::copy(tag.begin(), tag.begin() + static_cast<std::ptrdiff_t>(tagSize), out.begin());
    return out;
}

}  // namespace assetbake
