#include "zebPngReader.h"

#include "zebImageData.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace {

// What one read works on. libpng leaves by longjmp on any error, so all of it
// lives here rather than in locals of the function that calls setjmp.
struct zebPngRead {
    const uint8_t *bytes;
    size_t size;
    size_t at;
    zebDecodedTexture &decoded;
    std::vector<png_bytep> rows;
};

void readBytes(png_structp png, png_bytep to, size_t count) {
    auto *read = static_cast<zebPngRead *>(png_get_io_ptr(png));
    if (count > read->size - read->at) png_error(png, "file cut short");
    std::memcpy(to, read->bytes + read->at, count);
    read->at += count;
}

void fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void ignoreWarning(png_structp, png_const_charp) {}

// Decodes into read.decoded; false on any error.
bool decode(png_structp png, png_infop info, zebPngRead &read) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &read, readBytes);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info);
    const png_uint_32 h = png_get_image_height(png, info);
    if (!zebImageData::sizeAllowed(w, h)) return false;
    const bool alpha =
        (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    // Palette, low-depth grey and tRNS become 8-bit samples with alpha, grey
    // becomes colour, and the bytes come out as B, G, R, A: 0xAARRGGBB words.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(w) * 4) return false;
    if (!read.decoded.allocate(w, h)) return false;
    read.rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y) read.rows[y] = read.decoded.row(y);
    png_read_image(png, read.rows.data());
    // Without alpha in the file every pixel takes the filler's 255.
    zebDecodedTexture &decoded = read.decoded;
    decoded.rows = alpha ? zebPremultiply::rowsOf(reinterpret_cast<const uint32_t *>(decoded.pixels.data()), decoded.w,
                                                  decoded.h, size_t(decoded.w))
                         : zebPremultiply::Rows::opaque;
    return true;
}

}  // namespace

bool zebPngReader::recognises(const uint8_t *bytes, size_t size) { return size >= 8 && png_sig_cmp(bytes, 0, 8) == 0; }

bool zebPngReader::read(const uint8_t *bytes, size_t size, zebDecodedTexture &decoded) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    zebPngRead read{bytes, size, 0, decoded, {}};
    const bool done = info && decode(png, info, read);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!done) decoded = {};
    return done;
}
