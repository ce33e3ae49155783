/*
 * Builds the node tree while the XML is being read. startElement makes a node through the
 * extension of its prefix, gives it an owner, keeps its attributes and runs phase 0; endElement
 * closes it and, at a document element, runs phase 1 over that subtree. m_open has an entry for
 * each open element, skipped ones too, while m_stack holds just the open containers and groups,
 * whose top is the next parent. load resets this state before and after, so ids, records and
 * unreleased nodes last for one load.
 */
#include "xuiXMLParser.h"

#include <algorithm>
#include <cstdio>

#include "osText.h"
#include "xmlNumber.h"
#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiTextureLoads.h"
#include "xuiXMLExtension.h"

namespace {
constexpr size_t kFlagWordLength = 10;

bool isFlagSeparator(char16_t c) { return c == u' ' || c == u',' || (c >= u'\t' && c <= u'\r'); }

int32_t flagOfWord(std::u16string_view word) {
    if (word == u"traverse") return xuiNode::kNodeFlagTraverse;
    if (word == u"update") return xuiNode::kNodeFlagUpdate;
    if (word == u"render") return xuiNode::kNodeFlagRender;
    if (word == u"events") return xuiNode::kNodeFlagEvents;
    return 0;
}
}  // namespace

xuiXMLParser::xuiXMLParser() = default;

xuiXMLParser::~xuiXMLParser() { reset(); }

void xuiXMLParser::addExtension(xuiXMLExtension *extension) {
    if (!extension) return;
    const auto parent = m_parentPrefixes.find(extension->prefix());
    extension->setParentPrefix(parent == m_parentPrefixes.end() ? std::u16string() : parent->second);
    m_extensions[extension->prefix()].reset(extension);
}

// Read by addExtension alone, so call this first: an extension already added keeps the parent
// prefix it got then.
void xuiXMLParser::setParentPrefix(const std::u16string &prefix, const std::u16string &parent) {
    m_parentPrefixes[prefix] = parent;
}

void xuiXMLParser::splitName(const std::u16string &name, std::u16string &prefix, std::u16string &localName) {
    const size_t colon = name.find(u':');
    if (colon == std::u16string::npos) {
        prefix.clear();
        localName = name;
    } else {
        prefix = name.substr(0, colon);
        localName = name.substr(colon + 1);
    }
}

int32_t xuiXMLParser::parseFlags(const std::u16string &text) {
    int32_t flags = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (isFlagSeparator(text[i])) {
            ++i;
            continue;
        }
        // A longer run is cut: "traverseupdate" reads as "traverseup" and "date", neither a flag
        // word, and adds nothing.
        size_t end = i;
        while (end < text.size() && !isFlagSeparator(text[end]) && end - i < kFlagWordLength) ++end;
        flags |= flagOfWord(std::u16string_view(text).substr(i, end - i));
        i = end;
    }
    return flags;
}

// Destroys the top-level nodes only after the stacks, cache, records and m_root have stopped
// pointing at nodes.
void xuiXMLParser::reset() {
    m_stack.clear();
    m_open.clear();
    m_cache.clear();
    m_records.clear();
    m_root = nullptr;
    m_topLevel.clear();
    m_tooDeep = false;
}

xuiDocument *xuiXMLParser::load(const std::u16string &path) {
    reset();
    if (path.empty()) return nullptr;
    bool parsed;
    try {
        // Gone when the try block is left, so before either reset below destroys nodes.
        xuiTextureLoads textures;
        parsed = parseFile(path, false);
    } catch (...) {
        reset();
        throw;
    }
    if (m_tooDeep) {
        std::fprintf(stderr, "%s: elements nested more than %zu deep, the document is not loaded\n",
                     osToUtf8(path).c_str(), kMaxNesting);
        parsed = false;
    }
    xuiNode *root = m_root;
    // m_root is the document that closed last. If it sits inside another node, that node owns it,
    // m_topLevel lacks it and load answers null.
    const auto owned = std::find_if(m_topLevel.begin(), m_topLevel.end(),
                                    [root](const std::unique_ptr<xuiNode> &n) { return n.get() == root; });
    xuiDocument *document = nullptr;
    if (parsed && owned != m_topLevel.end() && xuiCast<xuiDocument>(root)) {
        // Without this release the reset below would destroy the document being returned.
        owned->release();
        document = xuiCast<xuiDocument>(root);
    }
    reset();
    return document;
}

xuiNode *xuiXMLParser::createElement(const std::u16string &prefix, const std::u16string &localName) {
    const auto it = m_extensions.find(prefix);
    return it == m_extensions.end() ? nullptr : it->second->createElement(localName);
}

void xuiXMLParser::startElement(const std::u16string &name, const xmlAttributes &attributes) {
    if (m_tooDeep) return;
    // Skipped elements count as well; with 256 open, the next start gives up on the whole file.
    if (m_open.size() >= kMaxNesting) {
        m_tooDeep = true;
        return;
    }
    // Inside a node that takes no children, new nodes go to the nearest open container or group
    // around it.
    xuiNode *parent = m_stack.empty() ? nullptr : m_stack.back();
    std::u16string prefix, localName;
    splitName(name, prefix, localName);
    xuiNode *node = createElement(prefix, localName);
    if (!node) {
        // Skipped: its children attach to the parent it would have had.
        m_open.push_back({nullptr, false});
        return;
    }
    adopt(parent, node);
    m_records.emplace(node, Record{name, attributes});
    // attachElement is virtual and may push or not; comparing the depth afterwards tells
    // endElement whether there is something to pop.
    const size_t depth = m_stack.size();
    m_open.push_back({node, false});
    attachElement(prefix, parent, node, attributes);
    m_open.back().pushed = m_stack.size() > depth;
}

// Gives the new node its owner at once, so that nothing read is lost when a later step throws.
void xuiXMLParser::adopt(xuiNode *parent, xuiNode *node) {
    if (!parent) {
        m_topLevel.emplace_back(node);
        return;
    }
    node->setParent(parent);
    if (auto *container = xuiCast<xuiContainer>(parent)) {
        if (xuiControl *child = xuiContainer::asChild(node))
            container->addChild(child);
        else
            container->holdNode(node);  // a resource under a container: not one of its children
    } else if (auto *group = xuiCast<xuiGroup>(parent)) {
        group->addChild(node);
    }
}

void xuiXMLParser::attachElement(const std::u16string &prefix, xuiNode *parent, xuiNode *node,
                                 const xmlAttributes &attributes) {
    node->setId(attributes.value(u"id"));
    if (!node->id().empty()) m_cache.add(node->id(), node);
    // A present attribute without any known word sets the flags to 0; a missing one leaves them as
    // created.
    if (attributes.has(u"flags")) node->setFlags(parseFlags(attributes.value(u"flags")));
    if (auto *container = xuiCast<xuiContainer>(node)) {
        if (attributes.has(u"alpha"))
            container->setAlpha(static_cast<float>(xmlParseDouble(attributes.value(u"alpha"))));
        // The index is the flag's number, and an edge without a value gets 1: with only w="100"
        // the flags are 1, 1, 0, 1.
        const char16_t *const edges[4] = {u"x", u"y", u"w", u"h"};
        for (int i = 0; i < 4; ++i) container->setFitFlag(i, attributes.value(edges[i]).empty() ? 1 : 0);
        m_stack.push_back(node);
    }
    if (auto *control = xuiCast<xuiControl>(node)) {
        control->setRect(xmlParseInt(attributes.value(u"x")), xmlParseInt(attributes.value(u"y")),
                         xmlParseInt(attributes.value(u"w")), xmlParseInt(attributes.value(u"h")), true);
        if (attributes.has(u"clip")) control->setClip(attributes.value(u"clip") == u"true");
    }
    // Containers were pushed above; a second push would outlive the single pop in endElement.
    if (node->isKindOf(kKindGroup) && !node->isKindOf(kKindContainer)) m_stack.push_back(node);
    // Last, so readers find the rectangle they complete and can take back flags set above, as
    // clearEvents does.
    attributePass(prefix, parent, node, attributes, 0);
}

void xuiXMLParser::attributePass(const std::u16string &prefix, xuiNode *parent, xuiNode *node,
                                 const xmlAttributes &attributes, int32_t phase, size_t depth) {
    // A prefixed extension with no parent given has the empty parent prefix, so for "a:label" the
    // extension of "" reads first, then that of "a". An unregistered prefix ends the chain; the
    // depth bound ends a circular one.
    const auto it = m_extensions.find(prefix);
    if (it == m_extensions.end()) return;
    xuiXMLExtension *extension = it->second.get();
    // The parent's pass first; a chain that comes back to a prefix already passed stops there.
    const bool chained = !extension->prefix().empty() || !extension->parentPrefix().empty();
    if (chained && extension->parentPrefix() != prefix && depth < m_extensions.size())
        attributePass(extension->parentPrefix(), parent, node, attributes, phase, depth + 1);
    extension->parseAttributes(parent, node, attributes, m_cache, phase);
}

void xuiXMLParser::endElement(const std::u16string &) {
    // Past the nesting limit startElement no longer pushes, so popping here would close the wrong
    // elements.
    if (m_tooDeep || m_open.empty()) return;
    const OpenElement open = m_open.back();
    m_open.pop_back();
    if (!open.node) return;
    if (!open.pushed || m_stack.empty()) return;
    xuiNode *closed = m_stack.back();
    m_stack.pop_back();
    if (closed->isKindOf(kKindDocument)) {
        // Overwritten by each document that closes, so an outer document replaces one nested in
        // it.
        m_root = closed;
        // The second pass reads the textures' images: each is given when first asked for, while
        // the files read after it may still decode.
        xuiTextureLoads *textures = xuiTextureLoads::current();
        if (textures) textures->giveWhenAsked();
        phase1(closed);
        if (textures) textures->finish();
    }
}

void xuiXMLParser::phase1(xuiNode *node) {
    const auto record = m_records.find(node);
    if (record != m_records.end() && !record->second.phase1Done) {
        // A document nested in another is read once, when it closes, not again with the outer one.
        record->second.phase1Done = true;
        std::u16string prefix, localName;
        splitName(record->second.name, prefix, localName);
        attributePass(prefix, node->parent(), node, record->second.attributes, 1);
    }
    if (auto *container = xuiCast<xuiContainer>(node)) {
        // A copy, so a reader that changes the container's list does not disturb the loop.
        const std::vector<xuiControl *> children = container->children();
        for (xuiControl *child : children)
            if (child) phase1(child);
    } else if (auto *group = xuiCast<xuiGroup>(node)) {
        const std::vector<xuiNode *> children = group->children();
        for (xuiNode *child : children)
            if (child) phase1(child);
    }
}
