#include "ArgumentException.h"

ArgumentException::ArgumentException(const char16_t *sourceFile, int32_t line, std::u16string_view message)
    : Exception(sourceFile, line, message) {}

const char16_t *ArgumentException::className() const { return u"ArgumentException"; }
