#include "Exception.h"

#include "osText.h"

namespace {
// The source file name is shown in at most this many characters.
constexpr size_t kSourceFileChars = 29;
}  // namespace

Exception::Exception(const char16_t *sourceFile, int32_t line, std::u16string_view message)
    : message(message), sourceFile(sourceFile), line(line) {}

std::u16string Exception::toString() const {
    std::u16string text = u"Exception : '";
    text += message;
    text += u'\'';
    if (detail) {
        text += u' ';
        text += detail;
    }
    text += u" in ";
    text += osCompactPath(sourceFile ? sourceFile : u"", kSourceFileChars);
    text += u" line ";
    text += osToUtf16(std::to_string(line));
    return text;
}
