// The main document of the packed demo data read as the game reads it: with the main string
// table, the common elements and the game's own. Null when it does not load.
#pragma once
#include <memory>

#include "qelXMLExtension.h"
#include "xmlStringParser.h"
#include "xuiDocument.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

inline std::unique_ptr<xuiDocument> loadMainDocument() {
    xmlStringTable strings;
    if (!xmlStringParser(strings).load(u"main", u"strings.xml")) return nullptr;
    xuiXMLParser parser;
    parser.setStringTable(&strings);
    parser.addExtension(new xuicmnXMLExtension());
    parser.addExtension(qelXMLExtension::make());
    return std::unique_ptr<xuiDocument>(parser.load(u"envs.kqe"));
}
