#include "qelEscapeXml.h"

std::u16string qelEscapeXml(std::u16string_view text) {
    std::u16string escaped;
    escaped.reserve(text.size());
    for (const char16_t c : text) {
        switch (c) {
            case u'&':
                escaped += u"&amp;";
                break;
            case u'<':
                escaped += u"&lt;";
                break;
            case u'>':
                escaped += u"&gt;";
                break;
            case u'\'':
                escaped += u"&apos;";
                break;
            case u'"':
                escaped += u"&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}
