// The attributes of one XML element as the element start hands them to a reader. Values that
// begin with '@' name a text of the attached string table.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Text name -> text, filled from a string table file; owned by its user.
using xmlStringTable = std::map<std::u16string, std::u16string>;

class xmlAttributes {
public:
    explicit xmlAttributes(const xmlStringTable *stringTable = nullptr) : m_stringTable(stringTable) {}
    // A copy holds the attributes only, not the storage kept for reuse.
    xmlAttributes(const xmlAttributes &other);
    xmlAttributes &operator=(const xmlAttributes &other);
    xmlAttributes(xmlAttributes &&) = default;
    xmlAttributes &operator=(xmlAttributes &&) = default;

    void add(std::u16string name, std::u16string value);
    // Empties the list for the next element and attaches the table; the texts' storage stays.
    void reset(const xmlStringTable *stringTable) {
        m_count = 0;
        m_stringTable = stringTable;
    }
    // Appends an attribute whose name and value the caller fills in.
    std::pair<std::u16string, std::u16string> &append();

    int32_t count() const { return static_cast<int32_t>(m_count); }
    // The i-th attribute as written (no string table look-up).
    const std::u16string &nameAt(int32_t i) const { return m_pairs[i].first; }
    const std::u16string &valueAt(int32_t i) const { return m_pairs[i].second; }

    // True when an attribute of exactly that name is present.
    bool has(std::u16string_view name) const;
    // The value of the first attribute of that name, or defaultValue. A value "@key" whose key the
    // string table holds gives the table's text; otherwise the value as written, '@' included.
    std::u16string value(std::u16string_view name, std::u16string_view defaultValue = {}) const;

    const xmlStringTable *stringTable() const { return m_stringTable; }

private:
    std::vector<std::pair<std::u16string, std::u16string>> m_pairs;  // the first m_count are in use
    size_t m_count = 0;
    const xmlStringTable *m_stringTable;
};
