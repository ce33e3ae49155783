// Arbitrary bytes as a resource archive: mount it, open every entry, read, seek and read again.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "Exception.h"
#include "osText.h"
#include "zebvfs.h"

namespace {

// One in-memory file, rewritten for every input and opened by path.
const std::u16string &archivePath() {
    static const std::u16string path = [] {
        const int fd = memfd_create("archive", 0);
        return osToUtf16("/proc/self/fd/" + std::to_string(fd));
    }();
    return path;
}

void readAll(zebvfsHandle *handle) {
    char buffer[512];
    while (zebvfsRead(buffer, 3, sizeof buffer / 3, handle) > 0) {}
    zebvfsSeek(handle, -7, SEEK_END);
    zebvfsRead(buffer, 1, sizeof buffer, handle);
    zebvfsSeek(handle, 1 << 30, SEEK_CUR);
    zebvfsEof(handle);
    zebvfsTell(handle);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::u16string &path = archivePath();
    const int fd = std::stoi(osToUtf8(path.substr(path.rfind(u'/') + 1)));
    if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) return 0;

    zebvfsMountArchive(u"fuzz", path);
    for (const auto &[name, entry] : zebvfsFindMount(u"fuzz")->entries()) {
        try {
            zebvfsHandle *handle = zebvfsOpen(u"fuzz:" + name, u"rb");
            readAll(handle);
            zebvfsClose(handle);
        } catch (const Exception &) {}
    }
    zebvfsUnmount(u"fuzz");
    return 0;
}
