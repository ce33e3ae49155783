#pragma once
#include "Exception.h"

// A required argument is null.
class ArgumentNullException : public Exception {
public:
    ArgumentNullException(const char16_t *sourceFile, int32_t line, std::u16string_view message);
    virtual const char16_t *className() const;
};
