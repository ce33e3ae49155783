/*
 * Builds the message from the caller's text or from an error number.
 */
#include "IOException.h"

#include <cerrno>

#include "osText.h"

IOException::IOException(const char16_t *sourceFile, int32_t line, std::u16string_view message)
    : Exception(sourceFile, line, message) {}

IOException::IOException(const char16_t *sourceFile, int32_t line, int errnum)
    : Exception(sourceFile, line, osErrorText(errnum)) {}

// errno is read here, so no call that may change it can come between the failure and the throw.
IOException::IOException(const char16_t *sourceFile, int32_t line) : IOException(sourceFile, line, errno) {}

const char16_t *IOException::className() const { return u"IOException"; }
