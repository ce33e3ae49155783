/*
 * Gives each font document one key per file, parses it on first request and keeps the resulting
 * font for later ones. m_open holds the keys now being parsed, m_read the finished results. The
 * parser's extension receives this same object, so fonts nested in a document share both tables.
 */
#include "xuiFontDocuments.h"

#include <cstdio>
#include <filesystem>

#include "osText.h"
#include "xmlParser.h"
#include "xuiDocument.h"
#include "xuiFont.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"
#include "zebvfs.h"

namespace {

std::u16string canonical(std::u16string_view path) {
    const std::filesystem::path given(osToUtf8(path));
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(given, error);
    // Falls back to an absolute path tidied purely as text when the file system cannot resolve it.
    if (error) resolved = std::filesystem::absolute(given, error).lexically_normal();
    return osToUtf16(resolved.string());
}

std::u16string lowered(std::u16string_view text) {
    std::u16string result(text);
    for (char16_t &c : result) {
        // Only ASCII letters are folded; other characters are compared as they stand.
        if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
    }
    return result;
}

}  // namespace

xuiFontDocuments::xuiFontDocuments() = default;
xuiFontDocuments::~xuiFontDocuments() = default;

std::u16string xuiFontDocuments::resolve(const std::u16string &path) {
    if (xmlParser::isDiskPath(path)) return canonical(path);
    std::u16string_view inside;
    const zebvfsMount *mount = zebvfsMountOf(path, inside);
    if (mount && mount->kind() == zebvfsMount::kDirectory)
        return canonical(inside);  // the directory mount opens it below the current directory
    return (mount ? mount->name() : std::u16string()) + u":" + lowered(inside);
}

const xuiFont *xuiFontDocuments::fontOf(const std::u16string &path) {
    const std::u16string key = resolve(path);
    const auto done = m_read.find(key);
    // A stored null counts as an answer too: a document without a font is not parsed again.
    if (done != m_read.end()) return done->second.get();
    // Refusals here and below are not stored in m_read, so the same path may still succeed later,
    // once fewer documents are open.
    if (m_open.count(key)) return nullptr;
    if (m_open.size() >= kMaxDepth) {
        std::fprintf(stderr, "%s: font documents nested more than %zu deep, not read\n", osToUtf8(path).c_str(),
                     kMaxDepth);
        return nullptr;
    }
    return read(path, key);
}

const xuiFont *xuiFontDocuments::read(const std::u16string &path, const std::u16string &key) {
    m_open.insert(key);
    std::unique_ptr<xuiFont> font;
    try {
        xuiXMLParser parser;
        parser.addExtension(new xuicmnXMLExtension(*this));
        std::unique_ptr<xuiDocument> document(parser.load(path));
        const xuiFont *loaded = xuiNodeSearchTraversal::findFirst<xuiFont>(document.get());
        if (loaded) {
            font = std::make_unique<xuiFont>();
            // The document and its nodes are destroyed at the end of this block, so the font kept
            // must have its own copy.
            font->takeMetricsAndTables(*loaded);
        }
    } catch (...) {
        // Without this a failed document would look like a cycle from then on; nothing is stored,
        // so a later request tries again.
        m_open.erase(key);
        throw;
    }
    m_open.erase(key);
    return (m_read[key] = std::move(font)).get();
}
