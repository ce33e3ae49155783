/*
 * Passes the throw site and message to Exception unchanged and answers a fixed class name.
 */
#include "ArgumentNullException.h"

ArgumentNullException::ArgumentNullException(const char16_t *sourceFile, int32_t line, std::u16string_view message)
    : Exception(sourceFile, line, message) {}

const char16_t *ArgumentNullException::className() const { return u"ArgumentNullException"; }
