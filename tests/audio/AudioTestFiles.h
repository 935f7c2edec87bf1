/*
 * Builds WAV tones in memory and writes them into a temporary folder that becomes the only search
 * path of FileUtils, so tests can load them by relative asset name. An AudioTestFiles object has
 * to exist before the audio device is first opened, because its constructor selects the driver
 * through the environment.
 */
#pragma once
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "tests/support/TempDir.h"

namespace audiotest {

// Writes the low byte first on any host: 44100, or 0xAC44, in 4 bytes becomes 44 AC 00 00. bytes
// must not exceed 4, the width of the value.
inline void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A stereo 16-bit 44.1 kHz WAV file holding a 440 Hz tone.
inline std::string toneWav(std::chrono::milliseconds length) {
    constexpr std::uint32_t kRate = 44100;
    constexpr std::uint32_t kChannels = 2;
    // The product is computed in 64 bits. 150 ms gives 6615 frames, or 26460 data bytes.
    const auto frames = static_cast<std::uint32_t>(kRate * length.count() / 1000);
    const std::uint32_t dataBytes = frames * kChannels * 2;
    std::string wav = "RIFF";
    // The RIFF size leaves out its own first 8 bytes, so 36 of the 44 header bytes count.
    putLittleEndian(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    putLittleEndian(wav, 16, 4);
    putLittleEndian(wav, 1, 2);  // PCM
    putLittleEndian(wav, kChannels, 2);
    putLittleEndian(wav, kRate, 4);
    putLittleEndian(wav, kRate * kChannels * 2, 4);
    putLittleEndian(wav, kChannels * 2, 2);
    putLittleEndian(wav, 16, 2);
    wav += "data";
    putLittleEndian(wav, dataBytes, 4);
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        const auto sample = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440 * frame / kRate));
        for (std::uint32_t channel = 0; channel < kChannels; ++channel) putLittleEndian(wav, static_cast<std::uint16_t>(sample), 2);
    }
    return wav;
}

// Sound files for one test in a temporary asset folder that FileUtils searches, played through
// SDL's dummy driver.
class AudioTestFiles {
public:
    AudioTestFiles() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::FileUtils::instance().setSearchPaths({_dir.path().string()});
    }

    void writeTone(const std::string& name, std::chrono::milliseconds length) { writeBytes(name, toneWav(length)); }
    void writeBytes(const std::string& name, const std::string& bytes) {
        const auto path = _dir.path() / name;
        // Needed because ofstream does not create missing folders such as "sound".
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

private:
    testsupport::TempDir _dir;
};

}  // namespace audiotest
