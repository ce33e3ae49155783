// The game's element factory (prefix "qz") cut down to the given mini-game folders, each by its
// descriptor, in the order given: what one game's tests need to read its levels and its screen of
// the main document without the program. Every other element of the prefix is read as a plain
// container, so that what stands under another game's node stays under it, with the node's own
// flags. Made, it installs the folders' modes for the application, as the program's factory
// installs every folder's. Header-only.
#pragma once
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "qelApplication.h"
#include "qelMiniGameDescriptor.h"
#include "xuiContainer.h"
#include "xuiXMLExtension.h"

template <class... Descriptors>
class FolderElements : public xuiXMLExtension, public Descriptors::Elements... {
public:
    FolderElements() : xuiXMLExtension(theXMLExtensionName) {
        static const std::vector<qelMiniGameDescriptor> modes = [] {
            std::vector<qelMiniGameDescriptor> all;
            (all.insert(all.end(), std::begin(Descriptors::kModes), std::end(Descriptors::kModes)), ...);
            return all;
        }();
        qelInstallMiniGames(modes);
    }

    static xuiXMLExtension *make() { return new FolderElements; }

    xuiNode *createElement(const std::u16string &localName) override {
        xuiNode *node = nullptr;
        ((node = node ? node : Descriptors::Elements::elements().create(localName)), ...);
        return node ? node : new xuiContainer;
    }

    void parseAttributes(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes, xuiXMLNodeCache &cache,
                         int32_t phase) override {
        (Descriptors::Elements::elements().readAttributes(static_cast<typename Descriptors::Elements &>(*this), parent,
                                                          node, attributes, cache, phase) ||
         ...);
    }

    int32_t kindOfElement(const std::u16string &localName) override {
        int32_t kind = 0;
        ((kind = kind ? kind : Descriptors::Elements::elements().kindOf(localName)), ...);
        return kind;
    }
};
