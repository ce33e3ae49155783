#include "zebPixelBuffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

zebPixelBuffer::zebPixelBuffer(size_t bytes) : size_(bytes) {
    if (bytes >= mappedFrom) {
        void *mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        data_ = mapped == MAP_FAILED ? nullptr : static_cast<uint8_t *>(mapped);
    } else {
        data_ = static_cast<uint8_t *>(std::calloc(bytes ? bytes : 1, 1));
    }
    if (!data_) throw std::bad_alloc();
}

zebPixelBuffer::~zebPixelBuffer() { free(); }

zebPixelBuffer::zebPixelBuffer(zebPixelBuffer &&other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

zebPixelBuffer &zebPixelBuffer::operator=(zebPixelBuffer &&other) noexcept {
    if (this != &other) {
        free();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

void zebPixelBuffer::discardBelow(size_t bytes) {
    if (!data_ || size_ < mappedFrom) return;
    static const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const size_t whole = std::min(bytes, size_) / page * page;
    if (whole) madvise(data_, whole, MADV_DONTNEED);
}

void zebPixelBuffer::free() {
    if (!data_) return;
    if (size_ >= mappedFrom)
        munmap(data_, size_);
    else
        std::free(data_);
    data_ = nullptr;
    size_ = 0;
}
