/*
 * Builds a player entry from an element's attributes, with the qelParse helpers reading gender and
 * default.
 */
#include "qelPlayerEntry.h"

#include "qelParse.h"

qelPlayerEntry qelPlayerEntry::fromAttributes(const xmlAttributes &attributes) {
    return {attributes.value(u"name"), attributes.value(u"file"), qelParseGender(attributes.value(u"gender")),
            qelParseBool(attributes.value(u"default"))};
}
