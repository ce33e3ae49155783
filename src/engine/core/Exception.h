// The error object thrown by the engine and the game: a message, an optional detail, and the
// source file and line that threw it. Thrown by value, caught by reference.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

class Exception {
public:
    // sourceFile names the throwing source file without extension (a string literal, u"zebvfs").
    Exception(const char16_t *sourceFile, int32_t line, std::u16string_view message);
    virtual ~Exception() = default;
    Exception(const Exception &) = default;
    Exception &operator=(const Exception &) = default;

    // "Exception : '<message>'[ <detail>] in <sourceFile, at most 29 characters> line <line>"
    virtual std::u16string toString() const;

    std::u16string message;
    const char16_t *detail = nullptr;  // not owned; nothing sets it today
    const char16_t *sourceFile;        // not owned; lives for the whole run
    int32_t line;
};
