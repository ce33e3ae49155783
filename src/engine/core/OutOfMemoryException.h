#pragma once
#include "Exception.h"

// An allocation failed: "Out of memory!".
class OutOfMemoryException : public Exception {
public:
    OutOfMemoryException(const char16_t *sourceFile, int32_t line);
    virtual const char16_t *className() const;
};
