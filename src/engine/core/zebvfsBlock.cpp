#include "zebvfsBlock.h"

#include <new>

zebvfsBlock::zebvfsBlock(size_t size) {
    if (size == 0) return;
    data_.reset(static_cast<uint8_t *>(std::malloc(size)));
    if (!data_) throw std::bad_alloc();
    size_ = size;
}

void zebvfsBlock::shrink(size_t size) {
    if (size >= size_) return;
    if (size == 0) {
        data_.reset();
    } else if (void *smaller = std::realloc(data_.get(), size)) {
        // The C library shrinks in place; a large block gives its tail pages back.
        data_.release();
        data_.reset(static_cast<uint8_t *>(smaller));
    }
    size_ = size;
}
