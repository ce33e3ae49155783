// Header-only test helper: opening a name for reading, with a thrown IOException
// told apart from a null handle.
#pragma once
#include <optional>
#include <string_view>

#include "IOException.h"
#include "zebvfs.h"

// The handle zebvfsOpen answers for "rb", or nullopt when it throws IOException.
inline std::optional<zebvfsHandle *> vfsOpenForReading(std::u16string_view name) {
    try {
        return zebvfsOpen(name, u"rb");
    } catch (const IOException &) {
        return std::nullopt;
    }
}
