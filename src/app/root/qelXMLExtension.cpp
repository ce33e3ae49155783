#include "qelXMLExtension.h"

#include "qelGlobals.h"
#include "qelPauseButton.h"
#include "xmlAttributes.h"
#include "xuiContainer.h"
#include "xuiKind.h"

namespace {

// A game folder's rows, with readers that are members of the folder's reader class (a base of
// the factory), as rows of the factory.
template <class Folder>
void gather(std::vector<qelXMLExtension::Row> &rows, std::span<const xuiElement<Folder>> folderRows) {
    for (const xuiElement<Folder> &row : folderRows)
        rows.push_back({row.name, row.kind, row.create, row.phase, row.read, row.kindByName});
}

std::vector<qelXMLExtension::Row> allRows() {
    std::vector<qelXMLExtension::Row> rows;
    gather(rows, qelAdventureElements::rows());
    gather(rows, qelProgressElements::rows());
    gather(rows, qelHiddenObjectElements::rows());
    gather(rows, qelTileElements::rows());
    gather(rows, qelSpotDiffElements::rows());
    gather(rows, qelPlaceGameElements::rows());
    gather(rows, qelMatchTwoElements::rows());
    gather(rows, qelMatchOneElements::rows());
    gather(rows, qelClickTwoElements::rows());
    gather(rows, qelBlockPuzzleElements::rows());
    gather(rows, qelWordSearchElements::rows());
    gather(rows, qelMahjongElements::rows());
    gather(rows, qelJigSawElements::rows());
    gather(rows, qelMatchThreeElements::rows());
    gather(rows, qelSimonSaysElements::rows());
    gather(rows, qelFinalPuzzleElements::rows());
    gather(rows, qelMidwayFinalPuzzleElements::rows());
    // Last, so that only a node answering no game kind reaches it.
    rows.push_back(
        {u"container", kKindContainer, &xuiCreateNode<xuiContainer>, 1, &qelXMLExtension::parsePauseOverlay, false});
    return rows;
}

}  // namespace

qelXMLExtension::qelXMLExtension() : xuiXMLExtension(theXMLExtensionName) {}

const std::vector<qelXMLExtension::Row> &qelXMLExtension::rows() {
    static const std::vector<Row> rows = allRows();
    return rows;
}

const xuiElementTable<qelXMLExtension> &qelXMLExtension::elements() {
    static const xuiElementTable<qelXMLExtension> table{std::span<const Row>(rows())};
    return table;
}

xuiXMLExtension *qelXMLExtension::make() { return new qelXMLExtension(); }

xuiNode *qelXMLExtension::createElement(const std::u16string &localName) { return elements().create(localName); }

void qelXMLExtension::parseAttributes(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes,
                                      xuiXMLNodeCache &cache, int32_t phase) {
    // Each folder's readers run on the folder's own part of the factory through the folder's own
    // table: a reader is never called through a member pointer converted to the factory's class
    // (the call would be made on the base part as if it were the whole factory).
    qelAdventureElements &adventure = *this;
    if (qelAdventureElements::elements().readAttributes(adventure, parent, node, attributes, cache, phase)) return;
    qelProgressElements &progress = *this;
    if (qelProgressElements::elements().readAttributes(progress, parent, node, attributes, cache, phase)) return;
    qelHiddenObjectElements &hiddenObject = *this;
    if (qelHiddenObjectElements::elements().readAttributes(hiddenObject, parent, node, attributes, cache, phase))
        return;
    qelTileElements &tile = *this;
    if (qelTileElements::elements().readAttributes(tile, parent, node, attributes, cache, phase)) return;
    qelSpotDiffElements &spotDiff = *this;
    if (qelSpotDiffElements::elements().readAttributes(spotDiff, parent, node, attributes, cache, phase)) return;
    qelPlaceGameElements &placeGame = *this;
    if (qelPlaceGameElements::elements().readAttributes(placeGame, parent, node, attributes, cache, phase)) return;
    qelMatchTwoElements &matchTwo = *this;
    if (qelMatchTwoElements::elements().readAttributes(matchTwo, parent, node, attributes, cache, phase)) return;
    qelMatchOneElements &matchOne = *this;
    if (qelMatchOneElements::elements().readAttributes(matchOne, parent, node, attributes, cache, phase)) return;
    qelClickTwoElements &clickTwo = *this;
    if (qelClickTwoElements::elements().readAttributes(clickTwo, parent, node, attributes, cache, phase)) return;
    qelBlockPuzzleElements &block = *this;
    if (qelBlockPuzzleElements::elements().readAttributes(block, parent, node, attributes, cache, phase)) return;
    qelWordSearchElements &wordSearch = *this;
    if (qelWordSearchElements::elements().readAttributes(wordSearch, parent, node, attributes, cache, phase)) return;
    qelMahjongElements &mahjong = *this;
    if (qelMahjongElements::elements().readAttributes(mahjong, parent, node, attributes, cache, phase)) return;
    qelJigSawElements &jigSaw = *this;
    if (qelJigSawElements::elements().readAttributes(jigSaw, parent, node, attributes, cache, phase)) return;
    qelMatchThreeElements &matchThree = *this;
    if (qelMatchThreeElements::elements().readAttributes(matchThree, parent, node, attributes, cache, phase)) return;
    qelSimonSaysElements &simonSays = *this;
    if (qelSimonSaysElements::elements().readAttributes(simonSays, parent, node, attributes, cache, phase)) return;
    qelFinalPuzzleElements &finalPuzzle = *this;
    if (qelFinalPuzzleElements::elements().readAttributes(finalPuzzle, parent, node, attributes, cache, phase)) return;
    qelMidwayFinalPuzzleElements &midway = *this;
    if (qelMidwayFinalPuzzleElements::elements().readAttributes(midway, parent, node, attributes, cache, phase)) return;
    static constexpr Row kOwnRows[] = {
        {u"container", kKindContainer, &xuiCreateNode<xuiContainer>, 1, &qelXMLExtension::parsePauseOverlay, false},
    };
    static constexpr xuiElementTable<qelXMLExtension> kOwn{kOwnRows};
    kOwn.readAttributes(*this, parent, node, attributes, cache, phase);
}

int32_t qelXMLExtension::kindOfElement(const std::u16string &localName) { return elements().kindOf(localName); }

void qelXMLExtension::parsePauseOverlay(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                        const xuiXMLNodeCache &) {
    const std::u16string id = attributes.value(u"id");
    if (id != u"pauseoverlay" && id != u"eyespypauseoverlay") return;
    if (qelPauseButton *button = currentPauseButton()) button->setOverlay(node);
}
