#include "zebFileCallbacks.h"

namespace {
struct Callbacks {
    zebFileOpenFn open = nullptr;
    zebFileSeekFn seek = nullptr;
    zebFileReadFn read = nullptr;
    zebFileWriteFn write = nullptr;
    zebFileCloseFn close = nullptr;
} callbacks;
}  // namespace

void zebFileCallbacks::set(zebFileOpenFn open, zebFileSeekFn seek, zebFileReadFn read, zebFileWriteFn write,
                           zebFileCloseFn close) {
    callbacks = {open, seek, read, write, close};
}

bool zebFileCallbacks::readAll(void *handle, std::vector<uint8_t> &bytes) {
    // Read in chunks until a short read: there is no way to ask a size.
    constexpr int32_t chunk = 64 * 1024;
    for (;;) {
        size_t have = bytes.size();
        if (have > maxFileBytes) return false;
        bytes.resize(have + chunk);
        int32_t got = callbacks.read(bytes.data() + have, 1, chunk, handle);
        if (got < 0 || got > chunk) return false;
        bytes.resize(have + size_t(got));
        if (got < chunk) return true;
    }
}

bool zebFileCallbacks::readWhole(const char16_t *name, std::vector<uint8_t> &bytes) {
    bytes.clear();
    if (!name || !callbacks.open || !callbacks.read) return false;
    void *handle = nullptr;
    bool ok = false;
    try {
        handle = callbacks.open(name, u"rb");
        ok = handle && readAll(handle, bytes);
    } catch (...) {
        // The program's file layer reports a missing file by throwing; here it
        // is just a file that cannot be read.
        ok = false;
    }
    if (handle && callbacks.close) {
        try {
            callbacks.close(handle);
        } catch (...) {}
    }
    if (!ok) bytes.clear();
    return ok;
}

extern "C" ZEB_API void zebSDLSetCallBacksForRWOps(zebFileOpenFn open, zebFileSeekFn seek, zebFileReadFn read,
                                                   zebFileWriteFn write, zebFileCloseFn close) {
    zebFileCallbacks::set(open, seek, read, write, close);
}
