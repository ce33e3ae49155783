// The virtual file system: named mounts, names of the form "mount:path" (or a bare path for the
// default mount), and handles with stream operations shaped like the C library's file calls.
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "zebvfsHandle.h"
#include "zebvfsMount.h"

// A directory mount over the current directory; the caller enters it with zebvfsAddMount.
std::unique_ptr<zebvfsMount> zebvfsCreateDirectoryMount(std::u16string_view name);
// Enters a mount under its name, replacing (and freeing) a mount of that name; when the replaced
// mount was the default, the new one becomes the default.
void zebvfsAddMount(std::unique_ptr<zebvfsMount> mount);
// Reads the archive's table and enters it under the name, as zebvfsAddMount does.
void zebvfsMountArchive(std::u16string_view name, std::u16string_view archivePath);
// Makes the mount of that name the default; an unknown name leaves the default unchanged.
void zebvfsSetDefaultMount(std::u16string_view name);
// Closes and frees the mount of that name (clearing the default when it was the default).
// Handles already open stay valid.
void zebvfsUnmount(std::u16string_view name);
// The mount registered under the name, or null.
const zebvfsMount *zebvfsFindMount(std::u16string_view name);
// The mount that zebvfsOpen opens the name with (null when there is none), and the path inside it.
const zebvfsMount *zebvfsMountOf(std::u16string_view name, std::u16string_view &path);

// Opens "mount:path" or a bare path (the default mount; so does a mount name that is not
// registered). Null for an empty path or when there is no mount. Throws IOException (source
// "zebvfs", the lower-cased path) for a name missing from an archive, OutOfMemoryException when
// an entry's bytes cannot be allocated.
zebvfsHandle *zebvfsOpen(std::u16string_view name, std::u16string_view mode);
// Frees the handle; 0, or the stream's close result. A null handle gives 0.
int32_t zebvfsClose(zebvfsHandle *handle);
// Whole items read.
int32_t zebvfsRead(void *buffer, int32_t itemSize, int32_t itemCount, zebvfsHandle *handle);
// Items written; only directory handles write.
int32_t zebvfsWrite(const void *buffer, int32_t itemSize, int32_t itemCount, zebvfsHandle *handle);
// whence 0 from the start, 1 from the position, 2 from the end; 0 on success. Archive handles
// clamp the position to 0 .. size.
int32_t zebvfsSeek(zebvfsHandle *handle, int32_t offset, int32_t whence);
int32_t zebvfsTell(zebvfsHandle *handle);
bool zebvfsEof(zebvfsHandle *handle);
// The entry's memory and size for an archive handle; null and 0 otherwise.
const uint8_t *zebvfsData(zebvfsHandle *handle);
int32_t zebvfsSize(zebvfsHandle *handle);
