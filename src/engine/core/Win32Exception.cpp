/*
 * Builds an Exception from an error code's system text, taking errno when no code is passed.
 */
#include "Win32Exception.h"

#include <cerrno>

#include "osText.h"

namespace {
// The line break becomes part of message, so toString() shows it before the closing quote.
std::u16string systemText(int errorCode) { return osErrorText(errorCode) + u"\n"; }
}  // namespace

Win32Exception::Win32Exception(const char16_t *sourceFile, int32_t line, int errorCode)
    : Exception(sourceFile, line, systemText(errorCode)) {}

Win32Exception::Win32Exception(const char16_t *sourceFile, int32_t line) : Win32Exception(sourceFile, line, errno) {}

const char16_t *Win32Exception::className() const { return u"Win32Exception"; }
