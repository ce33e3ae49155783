/*
 * Takes paths apart and puts them together purely as text, without asking the file system whether
 * anything exists. Only the change of current directory reaches the system and can fail.
 */
#include "wynPath.h"

#include <unistd.h>
#include <cerrno>

#include "IOException.h"
#include "osText.h"

namespace {
bool isSeparator(char16_t c) { return c == u'/' || c == u'\\'; }
}  // namespace

std::u16string wynExtension(std::u16string_view path) {
    const size_t dot = path.rfind(u'.');
    return dot == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(dot + 1));
}

std::u16string wynDirectory(std::u16string_view path) {
    const size_t separator = path.find_last_of(u"/\\");
    // The separator is kept, so "a/b.xml" gives "a/", to which wynJoin adds no second one.
    return separator == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(0, separator + 1));
}

std::u16string wynJoin(std::u16string_view directory, std::u16string_view name) {
    std::u16string joined(directory);
    // An empty directory gets no '/', which would turn a relative name into an absolute one.
    if (!joined.empty() && !isSeparator(joined.back())) joined += u'/';
    joined += name;
    return joined;
}

void wynSetCurrentDirectory(std::u16string_view path) {
    if (chdir(osToUtf8(path).c_str()) != 0) throw IOException(u"wynPath", __LINE__, errno);
}

std::u16string wynStripInvalidFileNameChars(std::u16string_view name) {
    constexpr std::u16string_view invalid = u"\\/<>:\"|?*";
    std::u16string kept;
    for (char16_t c : name) {
        // "a:b?.txt" becomes "ab.txt"; a name made only of such characters comes back empty.
        if (invalid.find(c) == std::u16string_view::npos) kept += c;
    }
    return kept;
}
