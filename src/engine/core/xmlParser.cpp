#include "xmlParser.h"

#include <climits>
#include <cstdio>
#include <memory>
#include <utility>

#include <expat.h>

#include "EncodingException.h"
#include "osText.h"
#include "zebvfs.h"

namespace {

// An external entity may refer to further entities, each read by a nested parse; expat refuses
// cycles, and this bounds a long chain of distinct entities before it exhausts the stack.
constexpr int kMaxEntityDepth = 8;

using Parser = std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)>;

// The readers put a whole file into the storage that place(size) gives (null refuses the file),
// which is the parser's own buffer: the bytes are not copied again.
template <typename Place>
bool readDiskFile(std::u16string_view path, Place place) {
    std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(osToUtf8(path).c_str(), "rb"), &std::fclose);
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return false;
    const long size = std::ftell(file.get());
    if (size <= 0 || size > INT_MAX || std::fseek(file.get(), 0, SEEK_SET) != 0) return false;
    char *bytes = place(static_cast<int>(size));
    return bytes && std::fread(bytes, 1, static_cast<size_t>(size), file.get()) == static_cast<size_t>(size);
}

// A name the virtual file system cannot open (a missing archive entry included) is no file.
template <typename Place>
bool readVfsFile(std::u16string_view path, Place place) {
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
    char *bytes = place(size);
    return bytes && zebvfsRead(bytes, 1, size, file.get()) == size;
}

// Reads the file into the parser's buffer; the size read is left in size.
bool readInto(XML_ParserStruct *parser, std::u16string_view path, bool fromVfs, int &size) {
    const auto place = [&](int bytes) {
        size = bytes;
        return static_cast<char *>(XML_GetBuffer(parser, bytes));
    };
    return fromVfs ? readVfsFile(path, place) : readDiskFile(path, place);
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
            // One list serves every element, so the values' storage is reused.
            self.m_attributes.reset(self.m_stringTable, self.m_names);
            for (; pairs[0]; pairs += 2) self.m_attributes.append(pairs[0], pairs[1]);
            const std::u16string &elementName = self.m_names->intern(name);
            self.m_open.push_back(&elementName);
            self.startElement(elementName, self.m_attributes);
        });
    }

    static void XMLCALL end(void *user, const XML_Char *name) {
        guarded(user, [&](xmlParser &self) {
            // Expat ends only the element open last, so its name is the one its start interned:
            // the name is looked up only when no start was seen for it.
            if (self.m_open.empty()) {
                self.endElement(self.m_names->intern(name));
                return;
            }
            const std::u16string &elementName = *self.m_open.back();
            self.m_open.pop_back();
            self.endElement(elementName);
        });
    }

    static void XMLCALL characters(void *user, const XML_Char *text, int length) {
        if (length < 1) return;
        guarded(user, [&](xmlParser &self) {
            osAssignUtf16(self.m_text, std::string_view(text, static_cast<size_t>(length)));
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
    if (path.empty()) return false;
    Parser parser(XML_ParserCreate(nullptr), &XML_ParserFree);
    int size = 0;
    if (!parser || !readInto(parser.get(), path, !isDiskPath(path), size)) return false;
    return parse(parser.get(), size, withCharacters);
}

bool xmlParser::parse(XML_ParserStruct *parser, int size, bool withCharacters) {
    XML_SetUserData(parser, this);
    XML_SetElementHandler(parser, Callbacks::start, Callbacks::end);
    XML_SetExternalEntityRefHandler(parser, Callbacks::externalEntity);
    XML_SetUnknownEncodingHandler(parser, Callbacks::unknownEncoding, this);
    if (withCharacters) XML_SetCharacterDataHandler(parser, Callbacks::characters);

    m_active = parser;
    m_pending = nullptr;
    m_entityDepth = 0;
    m_open.clear();
    const XML_Status status = XML_ParseBuffer(parser, size, XML_TRUE);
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
    Parser child(XML_ExternalEntityParserCreate(parent, context, nullptr), &XML_ParserFree);
    int size = 0;
    if (!child || !readInto(child.get(), name, true, size)) return true;

    m_active = child.get();
    ++m_entityDepth;
    const size_t open = m_open.size();
    XML_ParseBuffer(child.get(), size, XML_TRUE);
    if (m_open.size() > open) m_open.resize(open);  // a broken entity leaves its elements unended
    --m_entityDepth;
    m_active = parent;
    return !m_pending;
}
