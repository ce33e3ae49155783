// A whole file of the virtual file system read in two steps: its bytes read on the main thread,
// where all file access happens, then, for an archive entry stored packed, unpacked. The second
// step touches nothing but these bytes, so it may run on another thread. The bytes are those a
// handle opened on the same name reads to its end.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "zebvfsBlock.h"
#include "zebvfsEntry.h"

class zebvfsFileBytes {
public:
    // Reads the file that zebvfsOpen(name, "rb") opens, to its end; throws as zebvfsOpen does.
    // Nothing (an empty file) when zebvfsOpen answers null.
    static zebvfsFileBytes read(std::u16string_view name);

    // Unpacks a packed entry; nothing to do otherwise or the second time. Any thread.
    void unpack();
    // The number of bytes the file has once unpacked (for a packed entry, as the archive's table
    // gives it), known before unpacking.
    size_t unpackedSize() const { return m_entry.packed() ? size_t(m_entry.size) : m_bytes.size(); }
    // The file's bytes, once unpacked.
    const uint8_t *data() const { return m_bytes.data(); }
    size_t size() const { return m_bytes.size(); }

private:
    zebvfsBlock m_bytes;
    zebvfsEntry m_entry;  // the archive entry still to unpack; a stored one otherwise
};
