/*
 * Converts between raw RGB pixels and JPEG files in memory through libjpeg. Both directions
 * install the same error trap, which turns a libjpeg error into a jump back to the caller's frame,
 * where the library's state is released and a Failure thrown. The encoder also fixes the JFIF
 * fields and then compares the finished header with the one the loader writes back.
 */
#include "Jpeg.h"

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Failure.h"
#include "ImageHeader.h"

namespace assetbake {

namespace {

// The manager must stay the first member: libjpeg only knows a pointer to it, and onJpegError
// casts that back to the whole trap.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Replaces libjpeg's default handler, which would end the process. It must not return, so it saves
// the message and jumps.
void onJpegError(j_common_ptr info) {
    auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
    (*info->err->format_message)(info, trap->message);
    std::longjmp(trap->jump, 1);
}

}  // namespace

Bytes encodeJpeg(const Canvas& canvas, int quality) {
    const Bytes rgb = canvas.rgbPixels();
    jpeg_compress_struct info{};
    ErrorTrap trap{};
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = onJpegError;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Returns 0 when first reached and 1 after an error, so the throw starts here and not inside
    // libjpeg's C frames.
    if (setjmp(trap.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        throw Failure(std::string("JPEG encoding failed: ") + trap.message);
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(canvas.width());
    info.image_height = static_cast<JDIMENSION>(canvas.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Needs the input colour space set beforehand, and resets the JFIF fields, so the overrides
    // must follow it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = TRUE;
    // The header the loader restores: JFIF 1.2, no density units, density 1 x 1.
    info.write_JFIF_header = TRUE;
    info.JFIF_major_version = 1;
    info.JFIF_minor_version = 2;
    info.density_unit = 0;
    info.X_density = 1;
    info.Y_density = 1;
    jpeg_start_compress(&info, TRUE);
    const size_t rowBytes = static_cast<size_t>(canvas.width()) * 3;
    while (info.next_scanline < info.image_height) {
        // The rows are tightly packed, so a width of 320 means steps of 960 bytes.
        // jpeg_write_scanlines advances next_scanline, which ends the loop.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.data() + info.next_scanline * rowBytes);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // Copied out first because libjpeg allocated the buffer with malloc and leaves freeing it to
    // the caller.
    Bytes bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    if (bytes.size() < kJpegHeader.size() || !std::equal(kJpegHeader.begin(), kJpegHeader.end(), bytes.begin())) {
        throw Failure("JPEG writer produced a header other than the one the loader restores");
    }
    return bytes;
}

RgbImage decodeJpeg(const Bytes& bytes) {
    jpeg_decompress_struct info{};
    ErrorTrap trap{};
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = onJpegError;
    RgbImage image;
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        throw Failure(std::string("not a decodable JPEG: ") + trap.message);
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Checked between reading the header and allocating pixels. The throw bypasses the trap's
    // branch, so it has to release the decoder itself.
    if (info.image_width > kMaxPictureSide || info.image_height > kMaxPictureSide) {
        const std::string size = std::to_string(info.image_width) + " x " + std::to_string(info.image_height);
        jpeg_destroy_decompress(&info);
        throw Failure("a JPEG of " + size + " pixels is over the limit of 4096 x 4096");
    }
    // Must come after jpeg_read_header, which picks a default. Greyscale files also come out with
    // three bytes per pixel, as rowBytes assumes.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    const size_t rowBytes = static_cast<size_t>(image.width) * 3;
    image.rgb.resize(rowBytes * static_cast<size_t>(image.height));
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.rgb.data() + info.output_scanline * rowBytes;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

}  // namespace assetbake
