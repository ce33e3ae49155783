#pragma once
#include "Exception.h"

// An argument is out of range or invalid.
class ArgumentException : public Exception {
public:
    ArgumentException(const char16_t *sourceFile, int32_t line, std::u16string_view message);
    virtual const char16_t *className() const;
};
