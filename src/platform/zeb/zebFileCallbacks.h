// The five file operations the program registers; the library opens every
// file it loads by name through them and nothing else.
#ifndef ZEB_FILE_CALLBACKS_H
#define ZEB_FILE_CALLBACKS_H

#include "zebPlatform.h"

#include <cstdint>
#include <vector>

class zebFileCallbacks {
public:
    // The largest file the library reads.
    static constexpr size_t maxFileBytes = size_t(256) << 20;

    static void set(zebFileOpenFn open, zebFileSeekFn seek, zebFileReadFn read, zebFileWriteFn write,
                    zebFileCloseFn close);
    // Reads the whole file `name` (opened with mode "rb") into `bytes`. False
    // when no callbacks are registered, the file does not open, a callback
    // throws or fails, or the file is larger than maxFileBytes.
    static bool readWhole(const char16_t *name, std::vector<uint8_t> &bytes);

private:
    static bool readAll(void *handle, std::vector<uint8_t> &bytes);
};

#endif
