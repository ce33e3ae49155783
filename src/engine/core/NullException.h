#pragma once
#include "Exception.h"

// A required object is missing.
class NullException : public Exception {
public:
    NullException(const char16_t *sourceFile, int32_t line, std::u16string_view message);
    virtual const char16_t *className() const;
};
