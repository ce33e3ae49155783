// The program's version, set in the build and compiled in.
#pragma once
#include <cstdint>
#include <string>

struct osVersion {
    uint16_t major = 0, minor = 0, patch = 0, tweak = 0;
};

// The version this program was built as (the same for the file and the product).
osVersion osProgramVersion() noexcept;
// "V%d.%d.%d.%d", most significant part first.
std::u16string osVersionText(const osVersion &version);
