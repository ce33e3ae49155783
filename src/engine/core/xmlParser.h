// The reader of every XML file: reads the whole file, parses it with expat in one call and turns
// its callbacks into three virtual operations on UTF-16 text.
//
// Where a file comes from: a path that begins with '/', or whose text before the first ':' is not
// a registered mount, is read from disk; every other name (bare names, "mount:path") goes through
// the virtual file system.
#pragma once
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "xmlAttributes.h"

struct XML_ParserStruct;

class xmlParser {
public:
    xmlParser() = default;
    virtual ~xmlParser() = default;
    xmlParser(const xmlParser &) = delete;
    xmlParser &operator=(const xmlParser &) = delete;

    // Element start: the attributes live for this call only (copy them to keep them); the name,
    // and the names of the attributes, as long as the parser.
    virtual void startElement(const std::u16string &name, const xmlAttributes &attributes);
    virtual void endElement(const std::u16string &name);
    // A run of character data (only when parsing with character data); expat may split one run.
    virtual void characters(const char16_t *text, int32_t length);

    // Parses the file; false for an empty path, a missing, unreadable or empty file, or malformed
    // XML (elements delivered before the error stay delivered). Exceptions thrown by the virtual
    // operations pass out of it, and so does EncodingException "unknown encoding" (source
    // "xmlParser") for a document whose declared encoding is not known.
    bool parseFile(std::u16string_view path, bool withCharacters);

    // The table that "@key" attribute values are looked up in (not owned; null for none).
    void setStringTable(const xmlStringTable *stringTable) { m_stringTable = stringTable; }
    const xmlStringTable *stringTable() const { return m_stringTable; }

    // External entities resolve only to names of the default mount (the archive); with this set
    // they are not read at all (files from the user's folder).
    void setExternalEntitiesRefused(bool refused) { m_externalEntitiesRefused = refused; }

    // Whether a path is read from disk rather than through the virtual file system.
    static bool isDiskPath(std::u16string_view path);

private:
    struct Callbacks;
    bool parse(XML_ParserStruct *parser, int size, bool withCharacters);
    bool parseEntity(XML_ParserStruct *parent, const char *context, const char *systemId);

    const xmlStringTable *m_stringTable = nullptr;
    bool m_externalEntitiesRefused = false;
    std::u16string m_text;  // the latest run of character data
    // Every name met, shared with the copies of the attributes that readers keep.
    std::shared_ptr<xmlNameTable> m_names = std::make_shared<xmlNameTable>();
    std::vector<const std::u16string *> m_open;  // the names of the open elements, innermost last
    xmlAttributes m_attributes;                  // the latest element's attributes
    XML_ParserStruct *m_active = nullptr;        // the expat parser now delivering callbacks
    std::exception_ptr m_pending;                // the first exception a callback threw
    int m_entityDepth = 0;
};
