/*
 * Collects element texts into a map while xmlParser drives the callbacks, then answers typed
 * look-ups from it. Values stay text until a getter converts them, and loading again adds to the
 * map without emptying it.
 */
#include "xmlConfigParser.h"

#include "xmlNumber.h"

bool xmlConfigParser::load(std::u16string_view path) { return parseFile(path, true); }

void xmlConfigParser::startElement(const std::u16string &name, const xmlAttributes &attributes) {
    // Starts with empty text; copying the attributes converts them while expat's texts still
    // exist.
    m_current = xmlConfigElement{name, {}, attributes};
}

void xmlConfigParser::endElement(const std::u16string &name) {
    // A repeated key keeps its last value.
    if (name != u"xui") m_values[m_current.name] = m_current.text;
}

// Expat may deliver one text in several pieces, so they are appended.
void xmlConfigParser::characters(const char16_t *text, int32_t length) { m_current.text.append(text, length); }

const std::u16string *xmlConfigParser::find(std::u16string_view key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
}

bool xmlConfigParser::getString(std::u16string_view key, std::u16string &out) const {
    const std::u16string *value = find(key);
    if (value) out = *value;
    return value;
}

bool xmlConfigParser::getInt(std::u16string_view key, int32_t &out) const {
    const std::u16string *value = find(key);
    if (value) out = xmlParseInt(*value);
    return value;
}

bool xmlConfigParser::getFloat(std::u16string_view key, float &out) const {
    const std::u16string *value = find(key);
    if (value) out = static_cast<float>(xmlParseDouble(*value));
    return value;
}

bool xmlConfigParser::getBool(std::u16string_view key, bool &out) const {
    const std::u16string *value = find(key);
    if (!value) return false;
    const bool leadingDigit = !value->empty() && value->front() >= u'0' && value->front() <= u'9';
    // "1" and "01" are true, "2" is false; "+1" and "True" are false, having no leading digit and
    // not matching exactly.
    out = leadingDigit ? xmlParseInt(*value) == 1 : *value == u"true";
    return true;
}
