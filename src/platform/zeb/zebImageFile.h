// Image files: PNG and JPEG (and what else SDL_image reads) decoded from files
// read through the registered file callbacks, and PNG written to disk.
#ifndef ZEB_IMAGE_FILE_H
#define ZEB_IMAGE_FILE_H

#include "zebPlatform.h"

#include <cstdint>
#include <vector>

class zebImageFile {
public:
    // The decoded image as 32-bit straight ARGB with reference count 1; null
    // when the file cannot be read or decoded.
    static zebImage *load(const char16_t *name);
    // Writes the image's straight pixels as a PNG file; false on failure.
    static bool savePng(zebImage *image, const char *utf8DiskPath);

private:
    // Formats other than PNG and JPEG, through SDL_image; reference count 0.
    static zebImage *loadOtherFormat(const std::vector<uint8_t> &bytes);
};

#endif
