#include "zebJpegReader.h"

#include "zebImageData.h"

#include <cstdio>  // before jpeglib.h, which uses FILE without including it

#include <jpeglib.h>

#include <csetjmp>
#include <vector>

namespace {

// The decompressor with the jump its errors take. libjpeg's errors leave by
// longjmp, so all that one read works on lives here rather than in locals of
// the function that calls setjmp.
struct zebJpegRead {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    std::jmp_buf failed;
    zebDecodedTexture *decoded;
    std::vector<uint8_t> inkRow;
};

void fail(j_common_ptr common) { std::longjmp(static_cast<zebJpegRead *>(common->client_data)->failed, 1); }

void ignoreMessage(j_common_ptr) {}

uint8_t times(unsigned a, unsigned b) { return uint8_t((a * b + 127) / 255); }

// One row of CMYK samples as 0xFFRRGGBB: each light is what its ink and the
// black ink leave of full light.
void inkToLight(const uint8_t *ink, uint32_t *to, int32_t w, bool inverted) {
    for (int32_t x = 0; x < w; ++x, ink += 4) {
        const unsigned flip = inverted ? 0 : 255;
        const unsigned k = ink[3] ^ flip;
        to[x] = 0xff000000u | uint32_t(times(ink[0] ^ flip, k)) << 16 | uint32_t(times(ink[1] ^ flip, k)) << 8 |
                times(ink[2] ^ flip, k);
    }
}

// Decodes into *read.decoded; false on any error.
bool decode(zebJpegRead &read, const uint8_t *bytes, size_t size) {
    if (setjmp(read.failed)) return false;
    jpeg_decompress_struct &info = read.info;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (!zebImageData::sizeAllowed(info.image_width, info.image_height)) return false;
    const bool ink = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = ink ? JCS_CMYK : JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    if (info.output_components != 4) return false;
    zebDecodedTexture &decoded = *read.decoded;
    if (!decoded.allocate(info.output_width, info.output_height)) return false;
    if (ink) read.inkRow.resize(size_t(info.output_width) * 4);
    while (info.output_scanline < info.output_height) {
        uint8_t *row = decoded.row(info.output_scanline);
        JSAMPROW target = ink ? read.inkRow.data() : row;
        jpeg_read_scanlines(&info, &target, 1);
        if (ink) inkToLight(read.inkRow.data(), reinterpret_cast<uint32_t *>(row), decoded.w, info.saw_Adobe_marker);
    }
    // Every pixel was written with alpha 255.
    decoded.rows = zebPremultiply::Rows::opaque;
    return true;
}

}  // namespace

bool zebJpegReader::recognises(const uint8_t *bytes, size_t size) {
    return size >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff;
}

bool zebJpegReader::read(const uint8_t *bytes, size_t size, zebDecodedTexture &decoded) {
    zebJpegRead read{};
    read.decoded = &decoded;
    read.info.err = jpeg_std_error(&read.errors);
    read.errors.error_exit = fail;
    read.errors.output_message = ignoreMessage;
    read.info.client_data = &read;
    const bool done = decode(read, bytes, size);
    jpeg_destroy_decompress(&read.info);  // also after a failed or missing set-up
    if (!done) decoded = {};
    return done;
}
