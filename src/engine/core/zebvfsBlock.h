// An archive entry's bytes in memory. The block comes from malloc, so that an unpacked entry can
// be decoded into one block as large as its table says and then shrunk in place to what the
// stream produced: the bytes are never copied, and pages the decoder never writes cost nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

class zebvfsBlock {
public:
    zebvfsBlock() = default;
    // A block of size bytes, not cleared. Throws std::bad_alloc when there is no memory for it.
    explicit zebvfsBlock(size_t size);

    uint8_t *data() const { return m_data.get(); }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    // Keeps the first size bytes (no more than the block holds).
    void shrink(size_t size);

private:
    struct Free {
        void operator()(uint8_t *bytes) const { std::free(bytes); }
    };
    std::unique_ptr<uint8_t, Free> m_data;
    size_t m_size = 0;
};
