#include "xmlAttributes.h"

xmlAttributes::xmlAttributes(const xmlAttributes &other)
    : m_pairs(other.m_pairs.begin(), other.m_pairs.begin() + static_cast<std::ptrdiff_t>(other.m_count)),
      m_count(other.m_count),
      m_stringTable(other.m_stringTable) {}

xmlAttributes &xmlAttributes::operator=(const xmlAttributes &other) {
    if (this != &other) *this = xmlAttributes(other);
    return *this;
}

std::pair<std::u16string, std::u16string> &xmlAttributes::append() {
    if (m_count == m_pairs.size()) m_pairs.emplace_back();
    return m_pairs[m_count++];
}

void xmlAttributes::add(std::u16string name, std::u16string value) {
    auto &pair = append();
    pair.first = std::move(name);
    pair.second = std::move(value);
}

bool xmlAttributes::has(std::u16string_view name) const {
    for (size_t i = 0; i < m_count; ++i) {
        if (m_pairs[i].first == name) return true;
    }
    return false;
}

std::u16string xmlAttributes::value(std::u16string_view name, std::u16string_view defaultValue) const {
    for (size_t i = 0; i < m_count; ++i) {
        const auto &[attributeName, text] = m_pairs[i];
        if (attributeName != name) continue;
        if (m_stringTable && !text.empty() && text.front() == u'@') {
            const auto found = m_stringTable->find(text.substr(1));
            if (found != m_stringTable->end()) return found->second;
        }
        return text;
    }
    return std::u16string(defaultValue);
}
