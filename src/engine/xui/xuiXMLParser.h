// Turns one XML document into a tree of xui nodes. Element factories (xuiXMLExtension) are
// registered per prefix; element names split at the first ':' into prefix and local name.
// Nodes are attached as they are read, registered by id, given their common attributes and
// read by their extension in phase 0; phase 1 runs over the finished tree in document order.
// The textures a document loads are decoded on other cores while it is read (xuiTextureLoads)
// and have their images before phase 1.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "xmlParser.h"
#include "xuiXMLNodeCache.h"

class xuiNode;
class xuiDocument;
class xuiXMLExtension;

class xuiXMLParser : public xmlParser {
public:
    // Elements nested deeper than this make the whole document fail to load (said on standard
    // error): every walk over the tree is recursive, and no real document comes near it.
    static constexpr size_t kMaxNesting = 256;

    xuiXMLParser();
    ~xuiXMLParser() override;

    // Takes ownership; replaces an extension of the same prefix. Its parent prefix comes from
    // setParentPrefix (empty when none was given).
    void addExtension(xuiXMLExtension *extension);
    // The extension of `prefix` reads every node after the extension of `parent` has read it.
    void setParentPrefix(const std::u16string &prefix, const std::u16string &parent);

    // The document of the file; the caller owns it. Null for an empty path, a failed parse, a
    // file whose root element is not a document or one nested too deeply (nothing read from it
    // is kept). Exceptions thrown
    // by element readers pass out, after everything read has been freed.
    xuiDocument *load(const std::u16string &path);

    xuiNode *createElement(const std::u16string &prefix, const std::u16string &localName);
    const xuiXMLNodeCache &nodeCache() const { return m_cache; }

    // Splits an element name at the first ':' (no ':' gives the empty prefix).
    static void splitName(const std::u16string &name, std::u16string &prefix, std::u16string &localName);
    // The "flags" attribute: words (at most 10 characters each, the rest of a longer word reading
    // as the next one) separated by white space or commas.
    static int32_t parseFlags(const std::u16string &text);

protected:
    void startElement(const std::u16string &name, const xmlAttributes &attributes) override;
    void endElement(const std::u16string &name) override;
    virtual void attachElement(const std::u16string &prefix, xuiNode *parent, xuiNode *node,
                               const xmlAttributes &attributes);

private:
    struct Record {
        std::u16string name;
        xmlAttributes attributes;
        bool phase1Done = false;
    };
    struct OpenElement {
        xuiNode *node;  // null for a skipped element
        bool pushed;    // the node went on the element stack
    };

    void adopt(xuiNode *parent, xuiNode *node);
    void attributePass(const std::u16string &prefix, xuiNode *parent, xuiNode *node, const xmlAttributes &attributes,
                       int32_t phase, size_t depth = 0);
    void phase1(xuiNode *node);
    void reset();

    std::vector<xuiNode *> m_stack;
    std::vector<OpenElement> m_open;
    xuiXMLNodeCache m_cache;
    std::map<std::u16string, std::u16string> m_parentPrefixes;
    std::map<std::u16string, std::unique_ptr<xuiXMLExtension>> m_extensions;
    std::unordered_map<const xuiNode *, Record> m_records;
    std::vector<std::unique_ptr<xuiNode>> m_topLevel;  // nodes read without a parent
    xuiNode *m_root = nullptr;
    bool m_tooDeep = false;  // an element went past kMaxNesting: the rest of the file is ignored
};
