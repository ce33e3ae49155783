// The game's elements behind the prefix "qz" for a test of the application with the games to
// come: the elements the test names are its stand-in nodes (made with their kind, their
// attributes read by the stand-in's readAttributes in phase 0), every other element as the
// game's element factory makes it. Header-only: only programs that link the root compile it.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "qelXMLExtension.h"
#include "xmlAttributes.h"
#include "xuiXMLExtension.h"

template <class StandIn>
class StandInExtension : public xuiXMLExtension {
public:
    using Kinds = std::map<std::u16string, int32_t>;

    explicit StandInExtension(const Kinds &kinds) : xuiXMLExtension(u"qz"), m_kinds(kinds) {}

    xuiNode *createElement(const std::u16string &name) override {
        const auto found = m_kinds.find(name);
        return found == m_kinds.end() ? m_game.createElement(name) : new StandIn(found->second);
    }
    void parseAttributes(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes, xuiXMLNodeCache &cache,
                         int32_t phase) override {
        auto *standIn = dynamic_cast<StandIn *>(node);
        if (!standIn) return m_game.parseAttributes(parent, node, attributes, cache, phase);
        if (phase == 0) standIn->readAttributes(attributes);
    }
    int32_t kindOfElement(const std::u16string &name) override {
        const auto found = m_kinds.find(name);
        return found == m_kinds.end() ? m_game.kindOfElement(name) : found->second;
    }

private:
    const Kinds &m_kinds;
    qelXMLExtension m_game;
};
