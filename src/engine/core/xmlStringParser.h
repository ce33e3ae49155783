// Reads one section of a string table file: elements "section" with a "name", holding elements
// "text" with an "id" whose character content is the text (kept exactly, white space included).
#pragma once
#include <string>
#include <string_view>

#include "xmlParser.h"

class xmlStringParser : public xmlParser {
public:
    explicit xmlStringParser(xmlStringTable &target) : m_target(target) {}

    // Reads the texts of the section into the target map (a later id replaces an earlier one).
    bool load(std::u16string_view section, std::u16string_view path);

    void startElement(const std::u16string &name, const xmlAttributes &attributes) override;
    void endElement(const std::u16string &name) override;
    void characters(const char16_t *text, int32_t length) override;

    struct xmlStringElement {
        std::u16string name;
        std::u16string text;
        xmlAttributes attributes;
    };

private:
    xmlStringTable &m_target;
    std::u16string m_section;
    bool m_inSection = false;
    xmlStringElement m_current;
};
