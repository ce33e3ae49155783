/*
 * Neutral defaults: an extension that overrides nothing creates no nodes, reads no attributes and
 * knows no names.
 */
#include "xuiXMLExtension.h"

xuiNode *xuiXMLExtension::createElement(const std::u16string &) { return nullptr; }

void xuiXMLExtension::parseAttributes(xuiNode *, xuiNode *, const xmlAttributes &, xuiXMLNodeCache &, int32_t) {}

int32_t xuiXMLExtension::kindOfElement(const std::u16string &) { return 0; }
