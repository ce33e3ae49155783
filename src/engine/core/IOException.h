#pragma once
#include "Exception.h"

// A file or stream operation failed.
class IOException : public Exception {
public:
    // The message as given (as a rule the path that failed).
    IOException(const char16_t *sourceFile, int32_t line, std::u16string_view message);
    // The C library's text for the error number.
    IOException(const char16_t *sourceFile, int32_t line, int errnum);
    // The same for the current errno.
    IOException(const char16_t *sourceFile, int32_t line);
    virtual const char16_t *className() const;
};
