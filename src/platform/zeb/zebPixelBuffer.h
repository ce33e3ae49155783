// Zeroed memory for an image's pixels. Large buffers are mapped straight from the system: their
// pages cost nothing until first written, and they go back to the system whole when freed, so
// images loaded and freed in turn leave no holes behind in the heap. Of the mapped buffers up to
// 512 KB, the last few freed are kept for the next buffer asking for a mapping of their length,
// which takes one back cleared.
#ifndef ZEB_PIXEL_BUFFER_H
#define ZEB_PIXEL_BUFFER_H

#include "zebPlatform.h"

#include <cstddef>
#include <cstdint>

class ZEB_API zebPixelBuffer {
public:
    zebPixelBuffer() = default;
    // Throws std::bad_alloc when the memory cannot be had. A mapped buffer is given a mapping of
    // `room` bytes when that is more and small enough to be kept, so that buffers whose size
    // changes (a turned copy's, with its angle) ask for one length and take back each other's
    // mappings; untouched pages cost nothing.
    explicit zebPixelBuffer(size_t bytes, size_t room = 0);
    ~zebPixelBuffer();
    zebPixelBuffer(zebPixelBuffer &&other) noexcept;
    zebPixelBuffer &operator=(zebPixelBuffer &&other) noexcept;
    zebPixelBuffer(const zebPixelBuffer &) = delete;
    zebPixelBuffer &operator=(const zebPixelBuffer &) = delete;

    uint8_t *data() const { return data_; }
    size_t size() const { return size_; }
    // Gives the whole pages of a mapped buffer below `bytes` back to the system: they read as
    // zero again and cost nothing until written. A buffer from the heap stays as it is.
    void discardBelow(size_t bytes);

    // From this size on, buffers are mapped rather than taken from the heap.
    static constexpr size_t mappedFrom = size_t(64) << 10;
    // Mappings up to this length are kept a moment once freed.
    static constexpr size_t keptUpTo = size_t(512) << 10;

private:
    void free();

    uint8_t *data_ = nullptr;
    size_t size_ = 0;
    // The mapping's length, for a mapped buffer.
    size_t mapped_ = 0;
};

#endif
