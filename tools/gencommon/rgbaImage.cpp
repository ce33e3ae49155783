/*
 * Holds an image as packed rows of four bytes per pixel and paints in float colours, rounding back
 * to bytes on each write. Reads outside the image give transparent black and writes outside are
 * dropped, so draw and cut can run over the edges without clipping first. PNG files are written
 * directly with libpng, while JPEG writing and all loading go through SDL_image and a temporary
 * SDL surface.
 */
#include "rgbaImage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <vector>

namespace {

// Clamping comes before scaling, so values outside 0..1 cannot wrap around; 0.5 becomes 127.5 and
// rounds to 128.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Writes the rows as an 8-bit RGBA PNG. The rows are stored unfiltered and deflated fast: the game
// decodes such files two to three times as fast as adaptively filtered ones (libpng undoes the
// Paeth filter a byte at a time), for files about a fifth larger. libpng leaves by longjmp on an
// error, so nothing here has a destructor.
bool writePng(png_structp png, png_infop info, std::FILE *file, int width, int height, png_bytepp rows) {
    // An error in a libpng call below jumps back here with a non-zero value; savePng then frees
    // the structs and closes the file.
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    return true;
}

}  // namespace

// Sizes below 1 are raised to 1, so there is at least one pixel; the zero bytes make a new image
// fully transparent.
RgbaImage::RgbaImage(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      bytes_(static_cast<std::size_t>(width_) * height_ * 4, 0) {}

Colour RgbaImage::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const std::uint8_t *p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void RgbaImage::setPixel(int x, int y, const Colour &colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t *p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = toByte(colour.r);
    p[1] = toByte(colour.g);
    p[2] = toByte(colour.b);
    p[3] = toByte(colour.a);
}

void RgbaImage::blend(int x, int y, const Colour &colour, float coverage) {
    const float sa = std::clamp(colour.a * coverage, 0.0f, 1.0f);
    if (sa <= 0.0f || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const Colour d = pixel(x, y);
    // Because sa is above zero here, outA is too, and the division below is defined. Over an
    // opaque pixel, sa 0.5 gives outA 1 and an even mix; over a transparent one the new colour is
    // kept unchanged with alpha sa.
    const float outA = sa + d.a * (1.0f - sa);
    auto channel = [&](float s, float dc) { return (s * sa + dc * d.a * (1.0f - sa)) / outA; };
    setPixel(x, y, {channel(colour.r, d.r), channel(colour.g, d.g), channel(colour.b, d.b), outA});
}

void RgbaImage::erase(int x, int y, float coverage) {
    if (coverage <= 0.0f || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Colour d = pixel(x, y);
    // Only alpha falls, the colour stays: alpha 0.8 erased with coverage 0.25 becomes 0.6.
    d.a *= 1.0f - std::min(coverage, 1.0f);
    setPixel(x, y, d);
}

void RgbaImage::draw(const RgbaImage &other, int x, int y) {
    for (int row = 0; row < other.height(); ++row)
        for (int column = 0; column < other.width(); ++column) blend(x + column, y + row, other.pixel(column, row));
}

void RgbaImage::scaleAlpha(float factor) {
    // Alpha is the fourth byte of each pixel, so the walk starts at 3; a factor of 0.5 turns 200
    // into 100.
    for (std::size_t i = 3; i < bytes_.size(); i += 4) bytes_[i] = toByte(bytes_[i] / 255.0f * factor);
}

RgbaImage RgbaImage::cut(int x, int y, int width, int height) const {
    RgbaImage image(width, height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) image.setPixel(column, row, pixel(x + column, y + row));
    return image;
}

RgbaImage RgbaImage::shrunk(int width, int height) const {
    RgbaImage image(width, height);
    // Source pixels per target pixel, possibly fractional. Going from 10 to 4 columns the step is
    // 2.5 and the blocks start at 0, 2, 5 and 7, so they are 2, 3, 2 and 3 wide. Each block ends
    // where the next begins, so no source pixel counts twice.
    const float stepX = static_cast<float>(width_) / width, stepY = static_cast<float>(height_) / height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Colour sum{0, 0, 0, 0};
            int count = 0;
            for (int sy = static_cast<int>(y * stepY); sy < static_cast<int>((y + 1) * stepY); ++sy)
                for (int sx = static_cast<int>(x * stepX); sx < static_cast<int>((x + 1) * stepX); ++sx) {
                    const Colour p = pixel(sx, sy);
                    sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b, sum.a + p.a};
                    ++count;
                }
            // A block can be empty when the target is larger than the source; that pixel stays
            // transparent and the division is skipped.
            if (count > 0) image.setPixel(x, y, {sum.r / count, sum.g / count, sum.b / count, sum.a / count});
        }
    return image;
}

bool RgbaImage::saveJpeg(const std::string &path, int quality) const {
    // The surface borrows bytes_ without copying, so freeing it leaves the pixels alone. The cast
    // is there because SDL takes a non-const pointer; saving only reads.
    SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t *>(bytes_.data()), width_,
                                                              height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        std::fprintf(stderr, "cannot make an image surface: %s\n", SDL_GetError());
        return false;
    }
    const bool ok = IMG_SaveJPG(surface, path.c_str(), quality) == 0;
    if (!ok) std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

bool RgbaImage::load(const std::string &path, RgbaImage &image) {
    SDL_Surface *loaded = IMG_Load(path.c_str());
    if (!loaded) {
        std::fprintf(stderr, "cannot read %s: %s\n", path.c_str(), IMG_GetError());
        return false;
    }
    // Brings whatever format the file decoded to into r, g, b, a byte order, the layout of bytes_.
    // The caller's image is replaced only after this has succeeded.
    SDL_Surface *surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!surface) {
        std::fprintf(stderr, "cannot convert %s: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    image = RgbaImage(surface->w, surface->h);
    // Copied row by row because a surface's pitch may be larger than its width times 4.
    for (int row = 0; row < surface->h; ++row) {
        const auto *source = static_cast<const std::uint8_t *>(surface->pixels) + row * surface->pitch;
        std::copy(source, source + surface->w * 4, &image.bytes_[static_cast<std::size_t>(row) * image.width_ * 4]);
    }
    SDL_FreeSurface(surface);
    return true;
}

bool RgbaImage::savePng(const std::string &path) const {
    std::vector<png_bytep> rows(static_cast<std::size_t>(height_));
    for (int row = 0; row < height_; ++row)
        rows[row] = const_cast<png_bytep>(&bytes_[static_cast<std::size_t>(row) * width_ * 4]);
    std::FILE *file = std::fopen(path.c_str(), "wb");
    // Each step yields null when the one before failed, so the cleanup below runs for every
    // outcome and frees just what was made.
    png_structp png = file ? png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr) : nullptr;
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = info && writePng(png, info, file, width_, height_, rows.data());
    if (png) png_destroy_write_struct(&png, &info);
    // Closing flushes buffered data, so a full disk may show up only here and must still count as
    // a failure.
    if (file && std::fclose(file) != 0) ok = false;
    if (!ok) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return ok;
}
