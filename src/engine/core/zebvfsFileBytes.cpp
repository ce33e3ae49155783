/*
 * Gathers a whole file in memory whichever kind of mount holds it, leaving the costly unpacking to
 * a separate call. An archive entry arrives still packed with its table entry kept beside it,
 * while a loose file is read through a temporary handle and is complete at once.
 */
#include "zebvfsFileBytes.h"

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "zebvfs.h"

namespace {

// A loose file read through its handle as the platform library reads it: in chunks up to a
// short read.
zebvfsBlock readToEnd(zebvfsHandle &handle) {
    constexpr int32_t kChunk = 64 * 1024;
    std::vector<uint8_t> bytes;
    for (;;) {
        const size_t have = bytes.size();
        bytes.resize(have + kChunk);
        const int32_t got = handle.read(bytes.data() + have, 1, kChunk);
        bytes.resize(have + size_t(got > 0 ? got : 0));
        // A 100,000-byte file gives 65,536 bytes, then 34,464, which ends the loop; a file of
        // exactly 131,072 bytes needs a third read that gives 0.
        if (got < kChunk) break;
    }
    zebvfsBlock block(bytes.size());
    if (!bytes.empty()) std::memcpy(block.data(), bytes.data(), bytes.size());
    return block;
}

struct CloseHandle {
    void operator()(zebvfsHandle *handle) const { zebvfsClose(handle); }
};

}  // namespace

zebvfsFileBytes zebvfsFileBytes::read(std::u16string_view name) {
    zebvfsFileBytes file;
    std::u16string_view path;
    const zebvfsMount *mount = zebvfsMountOf(name, path);
    if (!mount || path.empty()) return file;
    if (mount->kind() == zebvfsMount::kArchive) {
        file.m_bytes = mount->readEntry(path, file.m_entry);
        return file;
    }
    const std::unique_ptr<zebvfsHandle, CloseHandle> handle(mount->open(path, u"rb"));
    if (handle) file.m_bytes = readToEnd(*handle);
    return file;
}

void zebvfsFileBytes::unpack() {
    if (!m_entry.packed()) return;
    m_bytes = zebvfsMount::unpackEntry(std::move(m_bytes), m_entry);
    // The cleared entry has equal sizes, so it no longer counts as packed: a second call does
    // nothing and unpackedSize answers the real byte count.
    m_entry = {};
}
