#include "zebPixelBuffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace {
// Small mappings kept a moment after they are freed, newest last, so that a buffer made again
// with the same mapping (a source's form made and given back at each frame of a turn; a turned
// copy at any angle, in the room its source's copies ask for) takes one back for the cost of
// clearing it, not of a new mapping and a fault on each of its pages, and the thread that frees
// it does not unmap it. Shared by every thread.
struct FreedMappings {
    // Room for the pixels of a few turned copies of a piece: the final jigsaw's pieces turn with
    // four copies each (piece, highlight, shadow and the source's form).
    static constexpr size_t largest = zebPixelBuffer::keptUpTo;
    static constexpr size_t limit = size_t(3) << 20;
    static_assert(largest <= limit, "a kept mapping must fit under the limit");
    std::mutex lock;
    std::vector<std::pair<uint8_t *, size_t>> held;
    size_t bytes = 0;

    // Room for as many as the limit holds, so that keeping one never allocates.
    explicit FreedMappings(size_t smallest) { held.reserve(limit / smallest); }
    uint8_t *take(size_t size) {
        std::lock_guard<std::mutex> guard(lock);
        for (size_t i = held.size(); i-- > 0;)
            if (held[i].second == size) {
                uint8_t *data = held[i].first;
                held.erase(held.begin() + std::ptrdiff_t(i));
                bytes -= size;
                return data;
            }
        return nullptr;
    }
    bool keep(uint8_t *data, size_t size) {
        if (size > largest) return false;
        std::lock_guard<std::mutex> guard(lock);
        while (bytes + size > limit) {
            munmap(held.front().first, held.front().second);
            bytes -= held.front().second;
            held.erase(held.begin());
        }
        held.emplace_back(data, size);
        bytes += size;
        return true;
    }
};

// Never destroyed: buffers may be freed while the program exits.
FreedMappings &freedMappings() {
    static auto *mappings = new FreedMappings(zebPixelBuffer::mappedFrom);
    return *mappings;
}
}  // namespace

zebPixelBuffer::zebPixelBuffer(size_t bytes, size_t room)
    : size_(bytes), mapped_(room > bytes && room <= keptUpTo ? room : bytes) {
    if (bytes >= mappedFrom && (data_ = freedMappings().take(mapped_))) {
        std::memset(data_, 0, bytes);
    } else if (bytes >= mappedFrom) {
        void *mapped = mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        data_ = mapped == MAP_FAILED ? nullptr : static_cast<uint8_t *>(mapped);
    } else {
        data_ = static_cast<uint8_t *>(std::calloc(bytes ? bytes : 1, 1));
    }
    if (!data_) throw std::bad_alloc();
}

zebPixelBuffer::~zebPixelBuffer() { free(); }

zebPixelBuffer::zebPixelBuffer(zebPixelBuffer &&other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, 0)) {}

zebPixelBuffer &zebPixelBuffer::operator=(zebPixelBuffer &&other) noexcept {
    if (this != &other) {
        free();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapped_ = std::exchange(other.mapped_, 0);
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
    if (size_ < mappedFrom)
        std::free(data_);
    else if (!freedMappings().keep(data_, mapped_))
        munmap(data_, mapped_);
    data_ = nullptr;
    size_ = 0;
    mapped_ = 0;
}
