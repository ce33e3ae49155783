/*
 * Fixes the message text, so the thrower gives only file and line.
 */
#include "OutOfMemoryException.h"

OutOfMemoryException::OutOfMemoryException(const char16_t *sourceFile, int32_t line)
    : Exception(sourceFile, line, u"Out of memory!") {}

const char16_t *OutOfMemoryException::className() const { return u"OutOfMemoryException"; }
