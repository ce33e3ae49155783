/*
 * Turns the bytes of a picture file into an image, and an image back into a PNG file. Between the
 * two loading steps a decoded record carries either finished pixels or, for formats left to
 * SDL_image, a copy of the file's bytes that is decoded only when the image is made. The C
 * functions at the end wrap these steps for callers that cannot take C++ exceptions: whatever is
 * thrown inside comes out as null or 0.
 */
#include "zebImageFile.h"

#include "zebFileCallbacks.h"
#include "zebImageData.h"
#include "zebJpegReader.h"
#include "zebPngReader.h"
#include "zebRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {
// A converted copy of a decoded file as ARGB8888, freed with the holder.
struct zebSurface {
    SDL_Surface *surface;
    explicit zebSurface(SDL_Surface *s) : surface(s) {}
    ~zebSurface() { SDL_FreeSurface(surface); }
    // Two holders of one surface would free it twice.
    zebSurface(const zebSurface &) = delete;
    zebSurface &operator=(const zebSurface &) = delete;
};

size_t length(const char16_t *text) {
    size_t n = 0;
    while (text[n]) ++n;
    return n;
}
}  // namespace

zebImage *zebImageFile::load(const char16_t *name) {
    std::vector<uint8_t> bytes;
    if (!zebFileCallbacks::readWhole(name, bytes)) return nullptr;
    return make(decode(bytes.data(), bytes.size()));
}

zebDecodedTexture *zebImageFile::decode(const uint8_t *bytes, size_t size) {
    auto decoded = std::make_unique<zebDecodedTexture>();
    if (!bytes || size == 0 || size > zebFileCallbacks::maxFileBytes) return decoded.release();
    // Running out of memory midway resets the record, so that a half-read picture never reaches
    // make.
    try {
        if (zebPngReader::recognises(bytes, size))
            zebPngReader::read(bytes, size, *decoded);
        else if (zebJpegReader::recognises(bytes, size))
            zebJpegReader::read(bytes, size, *decoded);
        else
            decoded->otherFormat.assign(bytes, bytes + size);
    } catch (const std::bad_alloc &) {
        *decoded = {};
    }
    return decoded.release();
}

zebImage *zebImageFile::make(zebDecodedTexture *decoded) {
    // Takes ownership before anything can fail, so the record is freed on every way out, a throw
    // included.
    const std::unique_ptr<zebDecodedTexture> owned(decoded);
    if (!decoded) return nullptr;
    zebImage *image = decoded->otherFormat.empty()
                          ? zebImageAdopt(decoded->w, decoded->h, std::move(decoded->pixels), decoded->rows)
                          : loadOtherFormat(decoded->otherFormat);
    // Both ways of making the image meet here, so the caller's single reference is set in one
    // place.
    if (image) image->refcount = 1;
    return image;
}

zebImage *zebImageFile::loadOtherFormat(const std::vector<uint8_t> &bytes) {
    // The stream reads from `bytes` in place, so they must stay alive until decoding is over. The
    // 1 passed to IMG_Load_RW makes it close the stream, also when it fails.
    SDL_RWops *stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!stream) return nullptr;
    zebSurface decoded(IMG_Load_RW(stream, 1));
    if (!decoded.surface || !zebImageData::sizeAllowed(decoded.surface->w, decoded.surface->h)) return nullptr;
    zebSurface argb(SDL_ConvertSurfaceFormat(decoded.surface, SDL_PIXELFORMAT_ARGB8888, 0));
    // SDL may require the lock before a surface's pixels can be read directly.
    if (!argb.surface || SDL_LockSurface(argb.surface) != 0) return nullptr;
    zebImage *image = zebImageCreate(argb.surface->w, argb.surface->h);
    if (image) {
        // Copied row by row because the two pitches may differ: a width of 3 copies 12 bytes per
        // row, whatever padding follows.
        for (int y = 0; y < image->h; ++y)
            std::memcpy(static_cast<uint8_t *>(image->pixels) + int64_t(y) * image->pitch,
                        static_cast<const uint8_t *>(argb.surface->pixels) + int64_t(y) * argb.surface->pitch,
                        size_t(image->w) * 4);
        // The pixels were written directly, so any form derived from the earlier ones has to go.
        zebImageData::of(image)->straightChanged();
    }
    SDL_UnlockSurface(argb.surface);
    return image;
}

bool zebImageFile::savePng(zebImage *image, const char *utf8DiskPath) {
    zebImageData *data = zebImageData::of(image);
    if (!data || !utf8DiskPath) return false;
    // Recent drawing may exist only in the premultiplied form; without this the file would show
    // older pixels.
    data->syncStraight();
    // Rows in the image's own format are converted for the writer first.
    zebPixelLayout layout(image->format);
    std::vector<uint32_t> converted;
    void *pixels = image->pixels;
    int pitch = image->pitch;
    if (!layout.isArgb32()) {
        // The converted rows stand back to back, so a width of 100 gives a pitch of 400 bytes.
        converted.resize(size_t(image->w) * image->h);
        for (int32_t y = 0; y < image->h; ++y)
            layout.unpackRow(static_cast<const uint8_t *>(image->pixels) + int64_t(y) * image->pitch,
                             converted.data() + size_t(y) * image->w, image->w);
        pixels = converted.data();
        pitch = image->w * 4;
    }
    // The surface only refers to the pixels. `converted` is declared before it and so outlives it.
    zebSurface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, image->w, image->h, 32, pitch, SDL_PIXELFORMAT_ARGB8888));
    return surface.surface && IMG_SavePNG(surface.surface, utf8DiskPath) == 0;
}

extern "C" {

ZEB_API zebImage *zebSDLLoadTexture(const char16_t *path) {
    try {
        return zebImageFile::load(path);
    } catch (...) {
        return nullptr;
    }
}

ZEB_API zebDecodedTexture *zebSDLDecodeTexture(const uint8_t *bytes, int64_t size) {
    try {
        // A negative size counts as 0, which decode answers with an empty record.
        return zebImageFile::decode(bytes, size < 0 ? 0 : size_t(size));
    } catch (...) {
        return nullptr;
    }
}

ZEB_API zebImage *zebSDLMakeTexture(zebDecodedTexture *decoded) {
    try {
        return zebImageFile::make(decoded);
    } catch (...) {
        return nullptr;
    }
}

ZEB_API int32_t zebSDLSaveTexture(zebImage *image, const char16_t *diskPath) {
    if (!diskPath) return 0;
    // The length is in bytes and includes the terminator: a path of 2 units passes 6 bytes.
    char *utf8 = SDL_iconv_string("UTF-8", "UTF-16LE", reinterpret_cast<const char *>(diskPath),
                                  (length(diskPath) + 1) * sizeof(char16_t));
    if (!utf8) return 0;
    bool saved = false;
    try {
        saved = zebImageFile::savePng(image, utf8);
    } catch (...) {
        saved = false;
    }
    SDL_free(utf8);
    return saved ? 1 : 0;
}

}  // extern "C"
