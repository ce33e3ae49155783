// An element factory for one namespace prefix: creates nodes from local element names and
// reads their attributes in the two load phases (0 as each node is created, 1 over the
// finished tree, so that ids of later nodes resolve).
#pragma once
#include <cstdint>
#include <string>

class xuiNode;
class xuiXMLNodeCache;
class xmlAttributes;

class xuiXMLExtension {
public:
    explicit xuiXMLExtension(std::u16string prefix) : m_prefix(std::move(prefix)) {}
    virtual ~xuiXMLExtension() = default;

    // A new node for a name the extension knows, else null.
    virtual xuiNode *createElement(const std::u16string &localName);
    virtual void parseAttributes(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes,
                                 xuiXMLNodeCache &cache, int32_t phase);
    // The node kind of an element name, 0 for a name it does not know.
    virtual int32_t kindOfElement(const std::u16string &localName);

    const std::u16string &prefix() const { return m_prefix; }
    const std::u16string &parentPrefix() const { return m_parentPrefix; }
    void setParentPrefix(std::u16string parent) { m_parentPrefix = std::move(parent); }

private:
    std::u16string m_prefix;
    std::u16string m_parentPrefix;
};
