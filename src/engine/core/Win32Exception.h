#pragma once
#include "Exception.h"

// A system call failed. The message is the system's text for the error code with its trailing
// line break, as a system message comes.
class Win32Exception : public Exception {
public:
    Win32Exception(const char16_t *sourceFile, int32_t line, int errorCode);
    // The error code is the current errno.
    Win32Exception(const char16_t *sourceFile, int32_t line);
    virtual const char16_t *className() const;
};
