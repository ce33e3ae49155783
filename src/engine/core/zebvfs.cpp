/*
 * Keeps the named mounts and routes each file name to one of them. A name is split at its first
 * colon into mount and path, with the default mount taking names that have no known mount; the
 * mount then opens the path and gives a handle, which the remaining functions forward to. The map
 * owns the mounts, while the default is a plain pointer into it that must be kept in step whenever
 * a mount is replaced or removed.
 */
#include "zebvfs.h"

#include <map>
#include <string>

#include "osText.h"

namespace {

// The transparent comparison lets find take a string view without building a string.
std::map<std::u16string, std::unique_ptr<zebvfsMount>, std::less<>> theMounts;
zebvfsMount *theDefaultMount = nullptr;

zebvfsMount *findMount(std::u16string_view name) {
    const auto found = theMounts.find(name);
    return found == theMounts.end() ? nullptr : found->second.get();
}

}  // namespace

std::unique_ptr<zebvfsMount> zebvfsCreateDirectoryMount(std::u16string_view name) {
    return std::make_unique<zebvfsMount>(zebvfsMount::kDirectory, std::u16string(name));
}

void zebvfsAddMount(std::unique_ptr<zebvfsMount> mount) {
    if (!mount) return;
    std::unique_ptr<zebvfsMount> &slot = theMounts[mount->name()];
    // A replaced default mount hands its role to the new one. This must precede the move below,
    // which destroys the old mount and empties the parameter.
    if (slot && theDefaultMount == slot.get()) theDefaultMount = mount.get();
    slot = std::move(mount);
}

void zebvfsMountArchive(std::u16string_view name, std::u16string_view archivePath) {
    auto mount = std::make_unique<zebvfsMount>(zebvfsMount::kArchive, std::u16string(name));
    // Read before the mount is registered, so an exception here leaves the existing mounts
    // untouched.
    mount->readArchive(osToUtf8(archivePath));
    zebvfsAddMount(std::move(mount));
}

void zebvfsSetDefaultMount(std::u16string_view name) {
    // An unknown name leaves the current default in place.
    if (zebvfsMount *mount = findMount(name)) theDefaultMount = mount;
}

void zebvfsUnmount(std::u16string_view name) {
    const auto found = theMounts.find(name);
    if (found == theMounts.end()) return;
    if (theDefaultMount == found->second.get()) theDefaultMount = nullptr;
    theMounts.erase(found);
}

const zebvfsMount *zebvfsFindMount(std::u16string_view name) { return findMount(name); }

const zebvfsMount *zebvfsMountOf(std::u16string_view name, std::u16string_view &path) {
    const size_t colon = name.find(u':');
    const std::u16string_view mountName =
        colon == std::u16string_view::npos ? std::u16string_view() : name.substr(0, colon);
    // "ui:a/b.xml" gives "a/b.xml". The prefix is cut off even when no such mount exists, and the
    // default mount is then asked for the rest.
    path = colon == std::u16string_view::npos ? name : name.substr(colon + 1);
    const zebvfsMount *mount = mountName.empty() ? nullptr : findMount(mountName);
    return mount ? mount : theDefaultMount;
}

zebvfsHandle *zebvfsOpen(std::u16string_view name, std::u16string_view mode) {
    std::u16string_view path;
    const zebvfsMount *mount = zebvfsMountOf(name, path);
    if (path.empty()) return nullptr;
    return mount ? mount->open(path, mode) : nullptr;
}

int32_t zebvfsClose(zebvfsHandle *handle) {
    if (!handle) return 0;
    // The result is taken first because the handle is deleted whatever close answers.
    const int32_t result = handle->close();
    delete handle;
    return result;
}

int32_t zebvfsRead(void *buffer, int32_t itemSize, int32_t itemCount, zebvfsHandle *handle) {
    return handle ? handle->read(buffer, itemSize, itemCount) : 0;
}

int32_t zebvfsWrite(const void *buffer, int32_t itemSize, int32_t itemCount, zebvfsHandle *handle) {
    return handle ? handle->write(buffer, itemSize, itemCount) : 0;
}

int32_t zebvfsSeek(zebvfsHandle *handle, int32_t offset, int32_t whence) {
    return handle ? handle->seek(offset, whence) : 1;
}

int32_t zebvfsTell(zebvfsHandle *handle) { return handle ? handle->tell() : -1; }

// A null handle counts as at its end, so a loop that reads until the end stops.
bool zebvfsEof(zebvfsHandle *handle) { return !handle || handle->eof(); }

const uint8_t *zebvfsData(zebvfsHandle *handle) { return handle ? handle->data() : nullptr; }

int32_t zebvfsSize(zebvfsHandle *handle) { return handle ? handle->size() : 0; }
