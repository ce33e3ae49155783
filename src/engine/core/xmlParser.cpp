#include "xmlParser.h"

#include <climits>
#include <cstdio>
#include <memory>

#include <expat.h>

#include "EncodingException.h"
#include "osText.h"
#include "zebvfs.h"

namespace {

// An external entity may refer to further entities, each read by a nested parse; expat refuses
// cycles, and this bounds a long chain of distinct entities before it exhausts the stack.
constexpr int kMaxEntityDepth = 8;

// Documents are almost all ASCII: that is widened directly into the storage out already has,
// anything else goes to osToUtf16.
void assignUtf16(std::u16string &out, const char *text, size_t length, unsigned char high) {
    if (high >= 0x80) {
        out = osToUtf16(std::string_view(text, length));
        return;
    }
    out.resize(length);
    for (size_t i = 0; i < length; ++i) out[i] = static_cast<char16_t>(text[i]);
}

void assignUtf16(std::u16string &out, std::string_view text) {
    unsigned char high = 0;
    for (char c : text) high |= static_cast<unsigned char>(c);
    assignUtf16(out, text.data(), text.size(), high);
}

// The same for expat's zero-terminated names and values, measured on the way.
void assignUtf16(std::u16string &out, const char *text) {
    size_t length = 0;
    unsigned char high = 0;
    for (; text[length]; ++length) high |= static_cast<unsigned char>(text[length]);
    assignUtf16(out, text, length, high);
}

bool readDiskFile(std::u16string_view path, std::string &bytes) {
    std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(osToUtf8(path).c_str(), "rb"), &std::fclose);
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return false;
    const long size = std::ftell(file.get());
    if (size <= 0 || size > INT_MAX || std::fseek(file.get(), 0, SEEK_SET) != 0) return false;
    bytes.resize(static_cast<size_t>(size));
    return std::fread(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
}

// A name the virtual file system cannot open (a missing archive entry included) is no file.
bool readVfsFile(std::u16string_view path, std::string &bytes) {
    zebvfsHandle *handle = nullptr;
    try {
        handle = zebvfsOpen(path, u"rb");
    } catch (const Exception &) {
        return false;
    }
    std::unique_ptr<zebvfsHandle, decltype(&zebvfsClose)> file(handle, &zebvfsClose);
    if (!file || zebvfsSeek(file.get(), 0, SEEK_END) != 0) return false;
    const int32_t size = zebvfsTell(file.get());
    if (size <= 0 || zebvfsSeek(file.get(), 0, SEEK_SET) != 0) return false;
    bytes.resize(static_cast<size_t>(size));
    return zebvfsRead(bytes.data(), 1, size, file.get()) == size;
}

bool readFile(std::u16string_view path, std::string &bytes) {
    return xmlParser::isDiskPath(path) ? readDiskFile(path, bytes) : readVfsFile(path, bytes);
}

}  // namespace

// expat's callbacks. Nothing may unwind through expat: an exception is kept, the parser stopped,
// and the exception rethrown once XML_Parse has returned.
struct xmlParser::Callbacks {
    template <typename Body>
    static void guarded(void *user, Body body) {
        auto *self = static_cast<xmlParser *>(user);
        if (self->m_pending) return;
        try {
            body(*self);
        } catch (...) {
            self->m_pending = std::current_exception();
            XML_StopParser(self->m_active, XML_FALSE);
        }
    }

    static void XMLCALL start(void *user, const XML_Char *name, const XML_Char **pairs) {
        guarded(user, [&](xmlParser &self) {
            // One list and one name serve every element, so their storage is reused.
            self.m_attributes.reset(self.m_stringTable);
            for (; pairs[0]; pairs += 2) {
                auto &[attributeName, value] = self.m_attributes.append();
                assignUtf16(attributeName, pairs[0]);
                assignUtf16(value, pairs[1]);
            }
            assignUtf16(self.m_name, name);
            self.startElement(self.m_name, self.m_attributes);
        });
    }

    static void XMLCALL end(void *user, const XML_Char *name) {
        guarded(user, [&](xmlParser &self) {
            assignUtf16(self.m_name, name);
            self.endElement(self.m_name);
        });
    }

    static void XMLCALL characters(void *user, const XML_Char *text, int length) {
        if (length < 1) return;
        guarded(user, [&](xmlParser &self) {
            assignUtf16(self.m_text, std::string_view(text, static_cast<size_t>(length)));
            self.characters(self.m_text.data(), static_cast<int32_t>(self.m_text.size()));
        });
    }

    static int XMLCALL externalEntity(XML_Parser parser, const XML_Char *context, const XML_Char *,
                                      const XML_Char *systemId, const XML_Char *) {
        auto *self = static_cast<xmlParser *>(XML_GetUserData(parser));
        if (self->m_pending) return XML_STATUS_ERROR;
        try {
            return self->parseEntity(parser, context, systemId) ? XML_STATUS_OK : XML_STATUS_ERROR;
        } catch (...) {
            self->m_pending = std::current_exception();
            return XML_STATUS_ERROR;
        }
    }

    static int XMLCALL unknownEncoding(void *user, const XML_Char *, XML_Encoding *) {
        auto *self = static_cast<xmlParser *>(user);
        if (!self->m_pending) self->m_pending = std::make_exception_ptr(EncodingException(u"xmlParser", __LINE__));
        return XML_STATUS_ERROR;
    }
};

void xmlParser::startElement(const std::u16string &, const xmlAttributes &) {}
void xmlParser::endElement(const std::u16string &) {}
void xmlParser::characters(const char16_t *, int32_t) {}

bool xmlParser::isDiskPath(std::u16string_view path) {
    if (!path.empty() && path.front() == u'/') return true;
    const size_t colon = path.find(u':');
    return colon != std::u16string_view::npos && !zebvfsFindMount(path.substr(0, colon));
}

bool xmlParser::parseFile(std::u16string_view path, bool withCharacters) {
    std::string bytes;
    if (path.empty() || !readFile(path, bytes) || bytes.empty()) return false;
    return parseBuffer(bytes, withCharacters);
}

bool xmlParser::parseBuffer(const std::string &bytes, bool withCharacters) {
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr), &XML_ParserFree);
    if (!parser) return false;
    XML_SetUserData(parser.get(), this);
    XML_SetElementHandler(parser.get(), Callbacks::start, Callbacks::end);
    XML_SetExternalEntityRefHandler(parser.get(), Callbacks::externalEntity);
    XML_SetUnknownEncodingHandler(parser.get(), Callbacks::unknownEncoding, this);
    if (withCharacters) XML_SetCharacterDataHandler(parser.get(), Callbacks::characters);

    m_active = parser.get();
    m_pending = nullptr;
    m_entityDepth = 0;
    const XML_Status status = XML_Parse(parser.get(), bytes.data(), static_cast<int>(bytes.size()), XML_TRUE);
    m_active = nullptr;
    if (m_pending) std::rethrow_exception(std::exchange(m_pending, nullptr));
    return status == XML_STATUS_OK;
}

// Reads an external entity with a child parser. Only names inside the default mount are read;
// an entity that is refused, missing or broken is skipped and the document goes on.
bool xmlParser::parseEntity(XML_ParserStruct *parent, const char *context, const char *systemId) {
    if (m_externalEntitiesRefused || !systemId || m_entityDepth >= kMaxEntityDepth) return true;
    const std::u16string name = osToUtf16(systemId);
    if (name.empty() || name.front() == u'/' || name.find(u':') != std::u16string::npos) return true;
    std::string bytes;
    if (!readVfsFile(name, bytes)) return true;

    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> child(
        XML_ExternalEntityParserCreate(parent, context, nullptr), &XML_ParserFree);
    if (!child) return true;
    m_active = child.get();
    ++m_entityDepth;
    XML_Parse(child.get(), bytes.data(), static_cast<int>(bytes.size()), XML_TRUE);
    --m_entityDepth;
    m_active = parent;
    return !m_pending;
}
