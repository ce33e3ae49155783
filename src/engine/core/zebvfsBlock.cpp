#include "zebvfsBlock.h"

#include <new>

zebvfsBlock::zebvfsBlock(size_t size) {
    if (size == 0) return;
    m_data.reset(static_cast<uint8_t *>(std::malloc(size)));
    if (!m_data) throw std::bad_alloc();
    m_size = size;
}

void zebvfsBlock::shrink(size_t size) {
    if (size >= m_size) return;
    if (size == 0) {
        m_data.reset();
    } else if (void *smaller = std::realloc(m_data.get(), size)) {
        // The C library shrinks in place; a large block gives its tail pages back.
        m_data.release();
        m_data.reset(static_cast<uint8_t *>(smaller));
    }
    m_size = size;
}
