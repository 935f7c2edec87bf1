/*
 * Reads packed pictures, string files and MP3s back into plain values that tests can compare, and
 * runs command lines for them. For pictures the path is index records, then a slice of the named
 * data file, then the restored header, then PNG or JPEG decoding into RGBA; decodePackedImages
 * joins these steps. Sounds are looked at in two ways, by walking the frame headers and by a full
 * decode. Decoders report failure as std::nullopt, whereas the index and string parsers throw
 * std::out_of_range when the data ends inside a record.
 */
#pragma once
// Readers for the baked assets, written from the file formats themselves and independent of the
// baker's own code, so the tests catch a baker that writes and reads the same mistake.
#include <sys/wait.h>

#include <csetjmp>
#include <cstdio>
// jpeglib.h wants FILE and size_t declared first.
#include <jpeglib.h>
#include <mpg123.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace assettest {

using Bytes = std::vector<std::uint8_t>;

inline std::filesystem::path assetsDir() { return GW_ASSETS_DIR; }

// A file that cannot be opened gives an empty vector, the same as an empty file.
inline Bytes readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The result has room for a count of up to 4. Bytes 01 02 give 258; reading past the end throws
// through at().
inline std::uint32_t bigEndian(const Bytes& b, size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = (value << 8) | b.at(at + static_cast<size_t>(i));
    }
    return value;
}

// One pack index record as the game's loader reads it.
struct IndexRecord {
    // Distance from this record's start to the next one's, as stored.
    std::uint16_t length = 0;
    // Added to each stored byte of both texts.
    std::uint8_t key = 0;
    std::uint8_t type = 0;
    std::string name;
    std::string file;
    // Offset and size mark the image's slice within the file. They are signed, so stored values
    // from 0x80000000 up turn negative, and decodePackedImages rejects those.
    std::int32_t offset = 0;
    std::int32_t size = 0;
};

// The sum is cut to 8 bits, so it wraps: a stored 0xF1 with key 0x70 gives 0x61, the letter "a".
inline std::string keyedText(const Bytes& b, size_t at, size_t count, std::uint8_t key) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        text.push_back(static_cast<char>(static_cast<std::uint8_t>(b.at(at + i) + key)));
    }
    return text;
}

inline std::vector<IndexRecord> readIndex(const Bytes& b) {
    std::vector<IndexRecord> records;
    size_t at = 0;
    while (at < b.size()) {
        IndexRecord r;
        r.length = static_cast<std::uint16_t>(bigEndian(b, at, 2));
        r.key = b.at(at + 2);
        r.type = b.at(at + 3);
        const size_t nameLength = bigEndian(b, at + 4, 2);
        r.name = keyedText(b, at + 6, nameLength, r.key);
        // Positions follow from the two text lengths. With a name of 3 bytes and a file of 5, the
        // file length stands at 9, the offset at 16 and the size at 20, and the record ends at 24.
        const size_t fileAt = at + 6 + nameLength;
        const size_t fileLength = bigEndian(b, fileAt, 2);
        r.file = keyedText(b, fileAt + 2, fileLength, r.key);
        const size_t tail = fileAt + 2 + fileLength;
        r.offset = static_cast<std::int32_t>(bigEndian(b, tail, 4));
        r.size = static_cast<std::int32_t>(bigEndian(b, tail + 4, 4));
        records.push_back(r);
        // The walk advances by the stored length, so a zero would repeat this record forever. It
        // is added to the list before the stop so that callers can see it.
        if (r.length == 0) {
            break;  // a broken record; the caller's checks report it
        }
        at += r.length;
    }
    return records;
}

// The string file: 4 bytes skipped, a key, then (2-byte length, bytes - key) records.
inline std::vector<std::string> readStringFile(const Bytes& b) {
    std::vector<std::string> texts;
    const std::uint8_t key = b.at(4);
    size_t at = 5;
    while (at < b.size()) {
        const size_t length = bigEndian(b, at, 2);
        texts.push_back(keyedText(b, at + 2, length, key));
        // The length does not count its own two bytes: a text of 3 at position 5 puts the next
        // record at 10.
        at += length + 2;
    }
    return texts;
}

inline const Bytes& pngHeader() {
    static const Bytes header = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A,
                                 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52};
    return header;
}

inline const Bytes& jpegHeader() {
    static const Bytes header = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46, 0x00,
                                 0x01, 0x02, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0xFF, 0xDB};
    return header;
}

// The loader's restoration: type 1 gets the PNG header, type 2 the JPEG header.
inline void restore(Bytes& image, std::uint8_t type) {
    const Bytes& header = type == 1 ? pngHeader() : jpegHeader();
    // The header overwrites the first 16 or 22 bytes in place; nothing is inserted, so the image
    // keeps its size. Other types and images shorter than their header stay as they are.
    if ((type == 1 || type == 2) && image.size() >= header.size()) {
        std::copy(header.begin(), header.end(), image.begin());
    }
}

// Decoded picture as straight RGBA.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint8_t alpha(int x, int y) const {
        // Rows are stored without gaps, four bytes a pixel. In a picture 10 wide, the alpha of (2,
        // 1) is at (10 + 2) * 4 + 3 = 51. Coordinates are not checked, so they must lie inside the
        // picture.
        return rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 + 3];
    }
    const std::uint8_t* pixel(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    }
};

inline std::optional<Picture> decodePng(const Bytes& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        return std::nullopt;
    }
    // The format must be set between the two read calls: it makes libpng convert to four channels,
    // and PNG_IMAGE_SIZE below depends on it.
    image.format = PNG_FORMAT_RGBA;
    Picture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return picture;
}

// The manager must stay the first member, because the error handler casts libjpeg's pointer to it
// back to the whole trap.
struct JpegErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// JPEG through libjpeg; a decoder error counts as failure.
inline std::optional<Picture> decodeJpeg(const Bytes& bytes) {
    if (bytes.size() < 2 || bytes[0] != 0xFF || bytes[1] != 0xD8) {
        return std::nullopt;
    }
    jpeg_decompress_struct info{};
    JpegErrorTrap trap{};
    info.err = jpeg_std_error(&trap.manager);
    // libjpeg's own error_exit ends the process; this one jumps back to the setjmp below instead,
    // so a broken picture only fails its decode.
    trap.manager.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<JpegErrorTrap*>(c->err)->jump, 1); };
    // Both containers are declared before setjmp, so the jump back does not skip their destructors
    // and what they hold is released on return.
    Picture picture;
    std::vector<std::uint8_t> row;
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // This goes after jpeg_read_header, which sets the default output colour space, and before
    // jpeg_start_decompress, which acts on it.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    picture.width = static_cast<int>(info.output_width);
    picture.height = static_cast<int>(info.output_height);
    picture.rgba.reserve(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4);
    row.resize(static_cast<size_t>(picture.width) * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        for (size_t x = 0; x < static_cast<size_t>(picture.width); ++x) {
            // JPEG has no alpha, so each pixel is made opaque.
            picture.rgba.insert(picture.rgba.end(), {row[x * 3], row[x * 3 + 1], row[x * 3 + 2], 255});
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return picture;
}

// MPEG audio frame headers: (version, layer, sample rate, frame count).
struct Mp3Frames {
    int frames = 0;
    bool allMpeg1Layer3At44100 = true;
};

// Walks from header to header by computed frame length, so the data must start with a frame and
// contain nothing else; a tag at either end clears the flag. Empty input leaves the flag true with
// 0 frames, so check the count as well.
inline Mp3Frames scanFrames(const Bytes& b) {
    static const int kBitrates[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    Mp3Frames result;
    size_t at = 0;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF || (b[at + 1] & 0xE0) != 0xE0) {
            result.allMpeg1Layer3At44100 = false;
            break;
        }
        const bool mpeg1Layer3 = ((b[at + 1] >> 3) & 3) == 3 && ((b[at + 1] >> 1) & 3) == 1;
        const int bitrate = kBitrates[b[at + 2] >> 4];
        const bool rate44100 = ((b[at + 2] >> 2) & 3) == 0;
        // A bitrate of 0 gives no usable length: the step would be 0 or 1 byte, and the walk could
        // stand still.
        if (!mpeg1Layer3 || !rate44100 || bitrate == 0) {
            result.allMpeg1Layer3At44100 = false;
            break;
        }
        // Frame length in bytes, rounded down, plus the padding bit: at 128 kbit/s it is 417, or
        // 418 with padding.
        at += static_cast<size_t>(144 * bitrate * 1000 / 44100 + ((b[at + 2] >> 1) & 1));
        ++result.frames;
    }
    // A last frame cut short makes the position overshoot the end, and one to three stray bytes
    // leave it short of it; both count as failure.
    if (at != b.size()) {
        result.allMpeg1Layer3At44100 = false;
    }
    return result;
}

// Decodes a whole MP3 with libmpg123 (the decoder the game's mixer uses), gapless trimming on.
struct DecodedSound {
    long rate = 0;
    int channels = 0;
    std::vector<short> samples;  // interleaved
};

inline std::optional<DecodedSound> decodeMp3(const std::filesystem::path& path) {
    mpg123_init();
    int error = 0;
    mpg123_handle* handle = mpg123_new(nullptr, &error);
    if (handle == nullptr) {
        return std::nullopt;
    }
    mpg123_param(handle, MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
    std::optional<DecodedSound> out;
    if (mpg123_open(handle, path.c_str()) == MPG123_OK) {
        DecodedSound sound;
        int encoding = 0;
        mpg123_getformat(handle, &sound.rate, &sound.channels, &encoding);
        // Clears the accepted formats and then allows only the stream's own rate and channels in
        // 16 bits, so the buffer can be read as shorts below.
        mpg123_format_none(handle);
        mpg123_format(handle, sound.rate, sound.channels, MPG123_ENC_SIGNED_16);
        std::vector<unsigned char> buffer(65536);
        size_t done = 0;
        int status = MPG123_OK;
        while ((status = mpg123_read(handle, buffer.data(), buffer.size(), &done)) == MPG123_OK ||
               status == MPG123_NEW_FORMAT) {
            const auto* s = reinterpret_cast<const short*>(buffer.data());
            sound.samples.insert(sound.samples.end(), s, s + done / sizeof(short));
        }
        // The read that ends the loop can still have delivered bytes, so they are appended here.
        const auto* s = reinterpret_cast<const short*>(buffer.data());
        sound.samples.insert(sound.samples.end(), s, s + done / sizeof(short));
        // Only a decode that reached the end counts; after an error the samples gathered so far
        // are discarded.
        if (status == MPG123_DONE) {
            out = std::move(sound);
        }
        mpg123_close(handle);
    }
    mpg123_delete(handle);
    return out;
}

// Runs a command line, returning its exit status and everything it printed.
struct CommandResult {
    int status = -1;
    std::string output;
};

inline CommandResult runCommand(const std::string& commandLine) {
    CommandResult result;
    // Error output is merged into the captured text. The redirection is appended to the command
    // line, so in a list of commands it applies to the last one.
    FILE* pipe = popen((commandLine + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    char chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) {
        result.output.append(chunk, got);
    }
    const int status = pclose(pipe);
    // A shell that did not exit normally gives -1, the same as a pipe that could not be opened.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Single quotes keep the shell from splitting or expanding the path, provided the path contains no
// single quote itself.
inline std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

}  // namespace assettest

namespace assettest {

// Every packed image, its header restored the loader's way and decoded; std::nullopt where that fails.
inline std::vector<std::optional<Picture>> decodePackedImages() {
    const std::vector<IndexRecord> records = readIndex(readBytes(assetsDir() / "datar/dat1534689.dat"));
    std::vector<std::optional<Picture>> pictures;
    for (const IndexRecord& record : records) {
        const Bytes data = readBytes(assetsDir() / record.file);
        // The signs are tested first because the casts would turn negative values into huge ones.
        // Offset 100 with size 50 needs a file of at least 150 bytes; a file that could not be
        // read has none and fails here.
        if (record.offset < 0 || record.size <= 0 ||
            static_cast<size_t>(record.offset) + static_cast<size_t>(record.size) > data.size()) {
            pictures.emplace_back();
            continue;
        }
        Bytes image(data.begin() + record.offset, data.begin() + record.offset + record.size);
        restore(image, record.type);
        // Any type but 2 goes to the PNG decoder; for types other than 1 that happens without a
        // restored header.
        pictures.push_back(record.type == 2 ? decodeJpeg(image) : decodePng(image));
    }
    return pictures;
}

}  // namespace assettest
