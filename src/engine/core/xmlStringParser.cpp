/*
 * Gathers the texts of one named section while parseFile runs: a start tag replaces the current
 * element, character runs append to it, and the end tag stores it by id.
 */
#include "xmlStringParser.h"

bool xmlStringParser::load(std::u16string_view section, std::u16string_view path) {
    m_section = section;
    m_inSection = false;
    return parseFile(path, true);
}

void xmlStringParser::startElement(const std::u16string &name, const xmlAttributes &attributes) {
    if (name == u"section" && attributes.value(u"name") == m_section) m_inSection = true;
    m_current = xmlStringElement{name, {}, attributes};
}

void xmlStringParser::endElement(const std::u16string &name) {
    // Texts outside the wanted section are gathered too, but dropped here.
    if (!m_inSection) return;
    if (name == u"text")
        m_target[m_current.attributes.value(u"id")] = m_current.text;
    else if (name == u"section")
        m_inSection = false;
}

void xmlStringParser::characters(const char16_t *text, int32_t length) { m_current.text.append(text, length); }
