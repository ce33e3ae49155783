/*
 * Builds, encodes and writes the game's text files, and reports on standard error when one cannot
 * be written or read. Text stays UTF-16 with plain line feeds until encode turns it into the bytes
 * on disk, which write hands over as a whole replacement.
 */
#include "qelSaveFile.h"

#include <cerrno>
#include <cstdio>

#include "osFiles.h"
#include "osText.h"

std::u16string qelSaveFile::beginning(std::u16string_view comment) {
    std::u16string text = u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- ";
    text += comment;
    text += u" -->\n<xui>\n";
    return text;
}

std::string qelSaveFile::encode(std::u16string_view text) {
    // The three bytes are the UTF-8 byte-order mark.
    std::string bytes = "\xEF\xBB\xBF";
    for (const char c : osToUtf8(text)) {
        // "a\nb" becomes "a\r\nb". The text must not hold carriage returns before its line feeds,
        // or they would be doubled.
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    return bytes;
}

bool qelSaveFile::write(std::u16string_view path, std::u16string_view text) {
    const std::string diskPath = osToUtf8(path);
    // An empty path counts as a missing file and fails before any disk access.
    const int error = diskPath.empty() ? ENOENT : osReplaceFile(diskPath, encode(text));
    if (error == 0) return true;
    std::fprintf(stderr, "unable to write '%s': %s\n", diskPath.c_str(), osToUtf8(osErrorText(error)).c_str());
    return false;
}

bool qelSaveFile::exists(std::u16string_view path) { return !path.empty() && osIsFile(osToUtf8(path)); }

void qelSaveFile::keepDamaged(std::u16string_view path) {
    const std::string diskPath = osToUtf8(path);
    std::string kept;
    // On failure the damaged file has no copy, and the message says so instead of naming one.
    if (const int error = osKeepAside(diskPath, kept); error != 0) {
        std::fprintf(stderr, "'%s' is damaged and could not be kept aside (%s); a new file replaces it\n",
                     diskPath.c_str(), osToUtf8(osErrorText(error)).c_str());
        return;
    }
    std::fprintf(stderr, "'%s' is damaged; it is kept as '%s' and a new file replaces it\n", diskPath.c_str(),
                 kept.c_str());
}

void qelSaveFile::reportUnread(std::u16string_view path, std::string_view reason, std::string_view instead,
                               bool absenceIsFault) {
    const std::string diskPath = osToUtf8(path);
    const int error = osFileReadError(diskPath);
    // A missing file is normal on a first run, so it is reported only if the caller counts absence
    // as a fault.
    if (error == ENOENT && !absenceIsFault) return;
    const std::string why = error != 0 ? osToUtf8(osErrorText(error)) : std::string(reason);
    // The precision bounds the output because a string view need not end in a null character.
    std::fprintf(stderr, "'%s' cannot be read (%s); %.*s\n", diskPath.c_str(), why.c_str(), int(instead.size()),
                 instead.data());
}
