#include "xmlStringParser.h"

bool xmlStringParser::load(std::u16string_view section, std::u16string_view path) {
    section_ = section;
    inSection_ = false;
    return parseFile(path, true);
}

void xmlStringParser::startElement(const std::u16string &name, const xmlAttributes &attributes) {
    if (name == u"section" && attributes.value(u"name") == section_) inSection_ = true;
    current_ = xmlStringElement{name, {}, attributes};
}

void xmlStringParser::endElement(const std::u16string &name) {
    if (!inSection_) return;
    if (name == u"text") target_[current_.attributes.value(u"id")] = current_.text;
    else if (name == u"section") inSection_ = false;
}

void xmlStringParser::characters(const char16_t *text, int32_t length) { current_.text.append(text, length); }
