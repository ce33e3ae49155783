/*
 * Hands position and message on to Exception and names its class.
 */
#include "NullException.h"

NullException::NullException(const char16_t *sourceFile, int32_t line, std::u16string_view message)
    : Exception(sourceFile, line, message) {}

const char16_t *NullException::className() const { return u"NullException"; }
