// An open file of the virtual file system: a stream for a directory mount, or the whole
// (unpacked) entry in memory for an archive mount. Owned by whoever opened it until zebvfsClose.
#pragma once
#include <cstdint>
#include <cstdio>

#include "zebvfsBlock.h"

class zebvfsHandle {
public:
    explicit zebvfsHandle(int32_t kind);
    ~zebvfsHandle();
    zebvfsHandle(const zebvfsHandle &) = delete;
    zebvfsHandle &operator=(const zebvfsHandle &) = delete;

    // Directory handles: the stream (null when the file could not be opened).
    static zebvfsHandle *forStream(FILE *stream);
    // Archive handles: the entry's bytes.
    static zebvfsHandle *forData(zebvfsBlock data);

    int32_t kind() const { return m_kind; }
    // The stream operations, shaped like the C library's.
    int32_t read(void *buffer, int32_t itemSize, int32_t itemCount);
    int32_t write(const void *buffer, int32_t itemSize, int32_t itemCount);
    int32_t seek(int32_t offset, int32_t whence);  // 0 on success
    int32_t tell() const;                          // -1 without a stream
    bool eof() const;
    // Closes the stream; answers 0 or the stream's close result.
    int32_t close();
    // The entry's memory and size; null and 0 for a directory handle.
    const uint8_t *data() const;
    int32_t size() const;

private:
    int32_t m_kind;
    FILE *m_stream = nullptr;
    zebvfsBlock m_data;
    int32_t m_position = 0;
};
