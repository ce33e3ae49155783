// The game's element factory, registered under the prefix "qz" after the common one: creates the
// game's nodes from their element names and hands their attributes to each element's reader in
// the reader's load phase. The rows come from the game folders, each folder's own readers with
// them: the adventure's, the progress records', the hidden-object scenes', then the mini-games' in
// the order of their list (qelMiniGameList); a plain container comes last.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qelAdventureElements.h"
#include "qelHiddenObjectElements.h"
#include "qelMiniGameList.h"
#include "qelProgressElements.h"
#include "xuiElementTable.h"
#include "xuiXMLExtension.h"

class qelXMLExtension : public xuiXMLExtension,
                        public qelAdventureElements,
                        public qelProgressElements,
                        public qelHiddenObjectElements,
                        public qelMiniGameList::Elements {
public:
    using Row = xuiElement<qelXMLExtension>;

    qelXMLExtension();

    xuiNode *createElement(const std::u16string &localName) override;
    void parseAttributes(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes, xuiXMLNodeCache &cache,
                         int32_t phase) override;
    int32_t kindOfElement(const std::u16string &localName) override;

    // Every element, in dispatch order.
    static const std::vector<Row> &rows();
    // A new factory, for the application's loaders. The mini-games whose elements it makes are
    // installed for the application with it (qelMiniGameList::install).
    static xuiXMLExtension *make();

    // A plain container with the id "pauseoverlay" or "eyespypauseoverlay" becomes the overlay of
    // the pause button read last before it in this document.
    void parsePauseOverlay(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes,
                           const xuiXMLNodeCache &cache);

private:
    static const xuiElementTable<qelXMLExtension> &elements();
};
