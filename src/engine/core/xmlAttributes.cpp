/*
 * Keeps one element's attributes and converts expat's UTF-8 on demand. A null name pointer or a
 * non-null rawValue marks what is still unconverted, and nameOf and valueOf settle each at its
 * first reading. Look-ups go through find, a linear search in which the first match wins.
 */
#include "xmlAttributes.h"

#include "osText.h"

namespace {

// Whether the UTF-8 text spells name; ASCII is compared as it stands, anything else converted.
bool sameText(std::u16string_view name, const char *utf8) {
    for (size_t i = 0; i < name.size(); ++i) {
        if (utf8[i] == '\0') return false;
        // The first non-ASCII character on either side sends the whole text through conversion.
        if (name[i] >= 0x80 || static_cast<unsigned char>(utf8[i]) >= 0x80) return osToUtf16(utf8) == name;
        if (name[i] != static_cast<unsigned char>(utf8[i])) return false;
    }
    // Text that goes on after name is no match, so "id" does not match "idle".
    return utf8[name.size()] == '\0';
}

}  // namespace

xmlAttributes::xmlAttributes(const xmlAttributes &other)
    : m_count(other.m_count), m_names(other.m_names), m_stringTable(other.m_stringTable) {
    m_list.reserve(m_count);
    for (size_t i = 0; i < m_count; ++i) {
        // m_list is mutable, so copying also converts the source's entries. The copy has no raw
        // pointers and shares m_names, so it can outlive the element start.
        Attribute &attribute = other.m_list[i];
        m_list.push_back({nullptr, nullptr, &other.nameOf(attribute), other.valueOf(attribute)});
    }
}

xmlAttributes &xmlAttributes::operator=(const xmlAttributes &other) {
    if (this != &other) *this = xmlAttributes(other);
    return *this;
}

void xmlAttributes::add(std::u16string name, std::u16string value) {
    if (!m_names) m_names = std::make_shared<xmlNameTable>();
    // Slots beyond m_count remain from earlier elements and are reused before the list grows.
    if (m_count == m_list.size()) m_list.emplace_back();
    m_list[m_count++] = {nullptr, nullptr, &m_names->keep(std::move(name)), std::move(value)};
}

const std::u16string &xmlAttributes::nameOf(Attribute &attribute) const {
    if (!attribute.name) attribute.name = &m_names->intern(attribute.rawName);
    return *attribute.name;
}

const std::u16string &xmlAttributes::valueOf(Attribute &attribute) const {
    if (attribute.rawValue) {
        osAssignUtf16(attribute.value, attribute.rawValue);
        // Clearing this makes the conversion happen once; until then value may still hold an
        // earlier element's text.
        attribute.rawValue = nullptr;
    }
    return attribute.value;
}

bool xmlAttributes::named(const Attribute &attribute, std::u16string_view name) const {
    // An unconverted name is compared as UTF-8, so a search adds nothing to the name table.
    return attribute.name ? *attribute.name == name : sameText(name, attribute.rawName);
}

xmlAttributes::Attribute *xmlAttributes::find(std::u16string_view name) const {
    for (size_t i = 0; i < m_count; ++i) {
        if (named(m_list[i], name)) return &m_list[i];
    }
    return nullptr;
}

bool xmlAttributes::has(std::u16string_view name) const { return find(name) != nullptr; }

std::u16string xmlAttributes::value(std::u16string_view name, std::u16string_view defaultValue) const {
    Attribute *attribute = find(name);
    if (!attribute) return std::u16string(defaultValue);
    const std::u16string &text = valueOf(*attribute);
    if (m_stringTable && !text.empty() && text.front() == u'@') {
        // "@title" is looked up as "title", once only: a table text that itself begins with '@' is
        // returned as it stands.
        const auto found = m_stringTable->find(text.substr(1));
        if (found != m_stringTable->end()) return found->second;
    }
    return text;
}
