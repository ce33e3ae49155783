/*
 * Ties each click-two element name to the kind and creation function of its node and to the reader
 * of its attributes. rows lists these ties and elements wraps them in one shared table. The game's
 * own attributes are read here, while board, tile and item type go to the readers in
 * qelFallingElements.
 */
#include "qelClickTwoElements.h"

#include "qelClickTwoGame.h"
#include "qelClickTwoGameBoard.h"
#include "qelClickTwoGameItem.h"
#include "qelClickTwoGameItemType.h"
#include "qelClickTwoGameTile.h"
#include "qelClickTwoNumbers.h"
#include "qelFallingElements.h"
#include "qelScoreInterface.h"
#include "xmlAttributes.h"
#include "xuiSFX.h"
#include "xuiXMLNodeCache.h"
#include "xuicmnXMLExtension.h"

namespace {

using Readers = xuicmnXMLExtension;

}  // namespace

std::span<const qelClickTwoElements::Row> qelClickTwoElements::rows() {
    using E = qelClickTwoElements;
    // Static, because the returned span only points at the rows and must stay valid after the
    // call. An item has a null reader.
    static constexpr Row kRows[] = {
        {u"clicktwogame", kKindClickTwoGame, xuiCreateNode<qelClickTwoGame>, kPhase, &E::parseClickTwoGame, false},
        {u"clicktwogameboard", kKindClickTwoGameBoard, xuiCreateNode<qelClickTwoGameBoard>, kPhase,
         &E::parseClickTwoGameBoard, false},
        {u"clicktwogametile", kKindClickTwoGameTile, xuiCreateNode<qelClickTwoGameTile>, kPhase,
         &E::parseClickTwoGameTile, false},
        {u"clicktwogameitem", kKindClickTwoGameItem, xuiCreateNode<qelClickTwoGameItem>, kPhase, nullptr, false},
        {u"clicktwogameitemtype", kKindClickTwoGameItemType, xuiCreateNode<qelClickTwoGameItemType>, kPhase,
         &E::parseClickTwoGameItemType, false},
    };
    // Checked while compiling, so a second row with a name already used stops the build.
    static_assert(xuiElementTable<E>(kRows).namesUnique());
    return kRows;
}

const xuiElementTable<qelClickTwoElements> &qelClickTwoElements::elements() {
    // Built on the first call and shared by later ones.
    static const xuiElementTable<qelClickTwoElements> table{rows()};
    return table;
}

void qelClickTwoElements::parseClickTwoGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                            const xuiXMLNodeCache &cache) {
    // The cast result is used unchecked: the node must be of the kind that the same row creates.
    // The other readers rely on this too.
    auto *game = xuiCast<qelClickTwoGame>(node);
    game->setClickSound(Readers::readReferenceAs<xuiSFX>(attributes, u"clickedsfx", cache));
    game->setClock(Readers::readReference(attributes, u"clock", cache, kKindClock));
    // The score is used through an interface, hence the dynamic_cast; a node that does not
    // implement it gives a null score keeper.
    game->setScoreKeeper(
        dynamic_cast<qelScoreInterface *>(Readers::readReference(attributes, u"scorekeeper", cache, kKindScore)));
    game->setBonusLevelCount(Readers::readInt(attributes, u"numbonuslevels"));
    game->setPitch(Readers::readInt(attributes, u"tilew"), Readers::readInt(attributes, u"tileh"));
}

void qelClickTwoElements::parseClickTwoGameBoard(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                 const xuiXMLNodeCache &cache) {
    qelFallingElements::readBoard(*xuiCast<qelClickTwoGameBoard>(node), attributes, cache);
}

void qelClickTwoElements::parseClickTwoGameTile(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                const xuiXMLNodeCache &) {
    // The shared reader is given no cache, so nothing in a tile is resolved to another node here.
    qelFallingElements::readTile(*xuiCast<qelClickTwoGameTile>(node), attributes);
}

void qelClickTwoElements::parseClickTwoGameItemType(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                    const xuiXMLNodeCache &cache) {
    // The type serves as a pattern: the board's makeItem later builds an item's textures from the
    // static and animated ones of its type.
    qelFallingElements::readItemType(*xuiCast<qelClickTwoGameItemType>(node), attributes, cache);
}
