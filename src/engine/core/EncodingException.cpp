/*
 * Gives Exception a fixed message, so a thrower supplies only its source position.
 */
#include "EncodingException.h"

EncodingException::EncodingException(const char16_t *sourceFile, int32_t line)
    : Exception(sourceFile, line, u"unknown encoding") {}

const char16_t *EncodingException::className() const { return u"EncodingException"; }
