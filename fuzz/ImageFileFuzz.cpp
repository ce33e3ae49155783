// Arbitrary bytes as a PNG or JPEG file served through the file callbacks:
// loading must give an image or null, never crash. Other formats go to
// SDL_image's own decoders and are left out.
#include "zebPlatform.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

struct FuzzFile {
    const std::uint8_t *data;
    std::size_t size;
    std::size_t at;
};
FuzzFile input;

void *openInput(const char16_t *, const char16_t *) {
    input.at = 0;
    return &input;
}

std::int32_t readInput(void *buffer, std::int32_t size, std::int32_t count, void *handle) {
    auto *file = static_cast<FuzzFile *>(handle);
    if (size <= 0 || count <= 0) return 0;
    const std::size_t items = std::min(std::size_t(count), (file->size - file->at) / std::size_t(size));
    std::memcpy(buffer, file->data + file->at, items * std::size_t(size));
    file->at += items * std::size_t(size);
    return std::int32_t(items);
}

std::int32_t seekInput(void *, std::int32_t, std::int32_t) { return -1; }

std::int32_t writeInput(const void *, std::int32_t, std::int32_t, void *) { return 0; }

std::int32_t closeInput(void *) { return 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const bool png = size >= 4 && std::memcmp(data, "\x89PNG", 4) == 0;
    const bool jpeg = size >= 3 && std::memcmp(data, "\xff\xd8\xff", 3) == 0;
    if (!png && !jpeg) return 0;
    input = {data, size, 0};
    zebSDLSetCallBacksForRWOps(openInput, seekInput, readInput, writeInput, closeInput);
    if (zebImage *image = zebSDLLoadTexture(u"fuzz")) {
        image->refcount = 0;
        zebSDLFreeTexture(image);
    }
    return 0;
}
