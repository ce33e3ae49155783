// One file of a resource archive, as its entry table gives it.
#pragma once
#include <cstdint>

struct zebvfsEntry {
    int32_t offset = 0;      // start of the stored bytes, counted from the archive's data base
    int32_t size = 0;        // bytes after unpacking
    int32_t packedSize = 0;  // bytes stored in the archive

    // A packed entry is one LZMA alone stream; a stored one is the file's bytes as they are.
    bool packed() const { return size != packedSize; }
};
