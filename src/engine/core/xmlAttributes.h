// The attributes of one XML element as the element start hands them to a reader. Values that
// begin with '@' name a text of the attached string table.
//
// The list the parser hands out refers to expat's own UTF-8 texts, which last as long as the
// element start: a name or value is turned into UTF-16 when it is first read, so an element a
// reader skips costs no conversion. Names go into the parser's name table, which every copy
// shares; a copy converts and holds its values. Reading a list may therefore fill in what it
// keeps: one list is never read from two threads at once.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "xmlNameTable.h"

// Text name -> text, filled from a string table file; owned by its user.
using xmlStringTable = std::map<std::u16string, std::u16string>;

class xmlAttributes {
public:
    explicit xmlAttributes(const xmlStringTable *stringTable = nullptr) : m_stringTable(stringTable) {}
    // A copy holds the attributes only, converted, not the storage kept for reuse.
    xmlAttributes(const xmlAttributes &other);
    xmlAttributes &operator=(const xmlAttributes &other);
    xmlAttributes(xmlAttributes &&) = default;
    xmlAttributes &operator=(xmlAttributes &&) = default;

    void add(std::u16string name, std::u16string value);
    // Empties the list for the next element and attaches the string table and the parser's
    // names; the values' storage stays.
    void reset(const xmlStringTable *stringTable, const std::shared_ptr<xmlNameTable> &names) {
        m_count = 0;
        m_stringTable = stringTable;
        if (m_names != names) m_names = names;
    }
    // Appends expat's name and value, which must last until the list is reset or copied.
    void append(const char *name, const char *value) {
        if (m_count == m_list.size()) m_list.emplace_back();
        Attribute &attribute = m_list[m_count++];
        attribute.rawName = name;
        attribute.rawValue = value;
        attribute.name = nullptr;
    }

    int32_t count() const { return static_cast<int32_t>(m_count); }
    // The i-th attribute as written (no string table look-up).
    const std::u16string &nameAt(int32_t i) const { return nameOf(m_list[i]); }
    const std::u16string &valueAt(int32_t i) const { return valueOf(m_list[i]); }

    // True when an attribute of exactly that name is present.
    bool has(std::u16string_view name) const;
    // The value of the first attribute of that name, or defaultValue. A value "@key" whose key the
    // string table holds gives the table's text; otherwise the value as written, '@' included.
    std::u16string value(std::u16string_view name, std::u16string_view defaultValue = {}) const;

    const xmlStringTable *stringTable() const { return m_stringTable; }

private:
    struct Attribute {
        const char *rawName = nullptr;         // expat's text until the name is converted
        const char *rawValue = nullptr;        // expat's text until the value is converted
        const std::u16string *name = nullptr;  // held by m_names
        std::u16string value;
    };

    const std::u16string &nameOf(Attribute &attribute) const;
    const std::u16string &valueOf(Attribute &attribute) const;
    bool named(const Attribute &attribute, std::u16string_view name) const;
    Attribute *find(std::u16string_view name) const;

    mutable std::vector<Attribute> m_list;  // the first m_count are in use
    size_t m_count = 0;
    std::shared_ptr<xmlNameTable> m_names;
    const xmlStringTable *m_stringTable;
};
