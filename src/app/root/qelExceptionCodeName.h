#pragma once
#include <cstdint>

// The name of a processor exception code, "Unknown" for codes outside the table. A constant
// table lookup: safe inside a signal handler.
const char16_t *qelExceptionCodeName(uint32_t code) noexcept;
