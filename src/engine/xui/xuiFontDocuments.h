// The font documents read during one document load. Fonts name their glyph documents by
// "uri", and a font document may name further ones (itself too, through other spellings of
// its path): each document is read once per load, by the path it resolves to, and what it gave
// serves every later font that names it. A document that is being read further up (a cycle)
// gives nothing, and documents are read at most kMaxDepth inside each other.
#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>

class xuiFont;

class xuiFontDocuments {
public:
    static constexpr size_t kMaxDepth = 8;

    xuiFontDocuments();
    ~xuiFontDocuments();
    xuiFontDocuments(const xuiFontDocuments &) = delete;
    xuiFontDocuments &operator=(const xuiFontDocuments &) = delete;

    // The first font of the document at the path, read now unless it was read before in this
    // load; null when the document holds no font, cannot be read or is refused.
    const xuiFont *fontOf(const std::u16string &path);

    // The file the path names, so that spellings of one file meet: a disk path, or a name of a
    // directory mount, as the file system resolves it; an archive name as the archive looks it
    // up (lower-cased), after its mount's name.
    static std::u16string resolve(const std::u16string &path);

private:
    const xuiFont *read(const std::u16string &path, const std::u16string &key);

    std::map<std::u16string, std::unique_ptr<xuiFont>> m_read;  // resolved path -> its font
    std::set<std::u16string> m_open;                            // being read now
};
