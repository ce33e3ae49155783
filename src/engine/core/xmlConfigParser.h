// Reads flat key/value files: a root "xui" whose children are named after the keys and hold
// their values as text.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "xmlParser.h"

class xmlConfigParser : public xmlParser {
public:
    xmlConfigParser() = default;

    bool load(std::u16string_view path);

    // Each getter answers false and leaves out unchanged when the key is absent.
    bool getString(std::u16string_view key, std::u16string &out) const;
    // Base 10: leading blanks and a sign, up to the first other character; 0 without digits;
    // values beyond the int32 range saturate.
    bool getInt(std::u16string_view key, int32_t &out) const;
    // A decimal number in the C locale; 0 without one.
    bool getFloat(std::u16string_view key, float &out) const;
    // True for a value that begins with a digit and reads as 1, or that is exactly "true".
    bool getBool(std::u16string_view key, bool &out) const;

    void startElement(const std::u16string &name, const xmlAttributes &attributes) override;
    void endElement(const std::u16string &name) override;
    void characters(const char16_t *text, int32_t length) override;

    struct xmlConfigElement {
        std::u16string name;
        std::u16string text;
        xmlAttributes attributes;
    };

private:
    const std::u16string *find(std::u16string_view key) const;

    std::map<std::u16string, std::u16string, std::less<>> m_values;
    xmlConfigElement m_current;
};
