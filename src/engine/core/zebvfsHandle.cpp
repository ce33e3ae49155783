/*
 * Gives two kinds of open file one set of stream calls: a directory handle passes each call to its
 * C stream, and an archive handle moves a position through bytes it owns. The kind is fixed at
 * creation and picks the branch in each operation. The position stays between 0 and the size,
 * which the reading arithmetic relies on.
 */
#include "zebvfsHandle.h"

#include <algorithm>
#include <cstring>

#include "zebvfsMount.h"

zebvfsHandle::zebvfsHandle(int32_t kind) : m_kind(kind) {}

zebvfsHandle::~zebvfsHandle() { close(); }

zebvfsHandle *zebvfsHandle::forStream(FILE *stream) {
    // A null stream still yields a handle; its reads and writes then give 0, seek fails, tell
    // gives -1 and eof is true.
    auto *handle = new zebvfsHandle(zebvfsMount::kDirectory);
    handle->m_stream = stream;
    return handle;
}

zebvfsHandle *zebvfsHandle::forData(zebvfsBlock data) {
    auto *handle = new zebvfsHandle(zebvfsMount::kArchive);
    handle->m_data = std::move(data);
    return handle;
}

int32_t zebvfsHandle::size() const { return static_cast<int32_t>(m_data.size()); }

const uint8_t *zebvfsHandle::data() const { return m_data.data(); }

int32_t zebvfsHandle::read(void *buffer, int32_t itemSize, int32_t itemCount) {
    if (m_kind == zebvfsMount::kDirectory) {
        if (!m_stream || !buffer || itemSize <= 0 || itemCount <= 0) return 0;
        return static_cast<int32_t>(std::fread(buffer, itemSize, itemCount, m_stream));
    }
    if (!buffer || itemSize <= 0 || itemCount <= 0 || m_data.empty()) return 0;
    // Whole items only.
    const int64_t count = std::min<int64_t>(itemCount, (size() - m_position) / itemSize);
    // With 10 bytes left and 4-byte items, two items are copied and the position moves by 8; the
    // last 2 bytes stay unread and eof remains false.
    if (count <= 0) return 0;
    const int64_t bytes = count * itemSize;
    std::memcpy(buffer, m_data.data() + m_position, bytes);
    m_position += static_cast<int32_t>(bytes);
    return static_cast<int32_t>(count);
}

int32_t zebvfsHandle::write(const void *buffer, int32_t itemSize, int32_t itemCount) {
    if (m_kind != zebvfsMount::kDirectory || !m_stream || !buffer || itemSize <= 0 || itemCount <= 0) return 0;
    return static_cast<int32_t>(std::fwrite(buffer, itemSize, itemCount, m_stream));
}

int32_t zebvfsHandle::seek(int32_t offset, int32_t whence) {
    if (m_kind == zebvfsMount::kDirectory) return m_stream ? std::fseek(m_stream, offset, whence) : 1;
    if (m_data.empty()) return 1;
    // Computed in 64 bits, so that a large offset added to the position cannot overflow before the
    // clamp.
    int64_t target;
    switch (whence) {
        case SEEK_SET:
            target = offset;
            break;
        case SEEK_CUR:
            target = int64_t(m_position) + offset;
            break;
        case SEEK_END:
            target = int64_t(size()) + offset;
            break;
        default:
            return 1;
    }
    m_position = static_cast<int32_t>(std::clamp<int64_t>(target, 0, size()));
    return 0;
}

int32_t zebvfsHandle::tell() const {
    if (m_kind == zebvfsMount::kDirectory) return m_stream ? static_cast<int32_t>(std::ftell(m_stream)) : -1;
    return m_position;
}

bool zebvfsHandle::eof() const {
    if (m_kind == zebvfsMount::kDirectory) return !m_stream || std::feof(m_stream);
    // True as soon as the last byte is consumed, whereas a C stream reports its end only after a
    // read has tried to go past it.
    return m_data.empty() || m_position >= size();
}

int32_t zebvfsHandle::close() {
    if (!m_stream) return 0;
    const int result = std::fclose(m_stream);
    // Cleared so that the destructor's own close, or a repeated one, does not close the stream
    // twice.
    m_stream = nullptr;
    return result;
}
