// Image files: PNG and JPEG (and what else SDL_image reads) decoded from files
// read through the registered file callbacks, and PNG written to disk. A load is
// three steps: the file read whole (main thread), its bytes decoded (any thread),
// the image made from what was decoded (main thread).
#ifndef ZEB_IMAGE_FILE_H
#define ZEB_IMAGE_FILE_H

#include "zebDecodedTexture.h"
#include "zebPlatform.h"

#include <cstdint>
#include <vector>

class zebImageFile {
public:
    // The decoded image as 32-bit straight ARGB with reference count 1; null
    // when the file cannot be read or decoded.
    static zebImage *load(const char16_t *name);
    // The decoded picture of a file's bytes (never null): PNG and JPEG here, on
    // any thread; other formats keep their bytes for make.
    static zebDecodedTexture *decode(const uint8_t *bytes, size_t size);
    // The image of a decoded picture, as load answers it (reference count 1, or
    // null when it could not be decoded); frees `decoded`. Main thread only.
    static zebImage *make(zebDecodedTexture *decoded);
    // Writes the image's straight pixels as a PNG file; false on failure.
    static bool savePng(zebImage *image, const char *utf8DiskPath);

private:
    // Formats other than PNG and JPEG, through SDL_image; reference count 0.
    static zebImage *loadOtherFormat(const std::vector<uint8_t> &bytes);
};

#endif
