/*
 * Ties the four match one element names to their node kinds, constructors and attribute readers.
 * Each reader casts the node to its own class and uses the result unchecked, so the constructor
 * and the reader in a row must belong to the same class. References to other nodes are looked up
 * through the node cache and handed to the game or its board.
 */
#include "qelMatchOneElements.h"

#include "qelMatchOneGame.h"
#include "qelMatchOneGameBoard.h"
#include "qelMatchOneGameItem.h"
#include "qelMatchOneGameTile.h"
#include "qelMatchOneNumbers.h"
#include "qelParse.h"
#include "qelScoreInterface.h"
#include "xmlAttributes.h"
#include "xuiSFX.h"
#include "xuiTexture.h"
#include "xuiXMLNodeCache.h"
#include "xuicmnXMLExtension.h"

namespace {

using Readers = xuicmnXMLExtension;

}  // namespace

std::span<const qelMatchOneElements::Row> qelMatchOneElements::rows() {
    using E = qelMatchOneElements;
    // Static storage is needed because the returned span points into this array. The tile row has
    // no reader, as the board supplies its textures when the game starts.
    static constexpr Row kRows[] = {
        {u"matchonegame", kKindMatchOneGame, xuiCreateNode<qelMatchOneGame>, kPhase, &E::parseMatchOneGame, false},
        {u"matchonegameboard", kKindMatchOneGameBoard, xuiCreateNode<qelMatchOneGameBoard>, kPhase,
         &E::parseMatchOneGameBoard, false},
        {u"matchonegameitem", kKindMatchOneGameItem, xuiCreateNode<qelMatchOneGameItem>, kPhase,
         &E::parseMatchOneGameItem, false},
        {u"matchonegametile", kKindMatchOneGameTile, xuiCreateNode<qelMatchOneGameTile>, kPhase, nullptr, false},
    };
    // A repeated element name stops the build here.
    static_assert(xuiElementTable<E>(kRows).namesUnique());
    return kRows;
}

const xuiElementTable<qelMatchOneElements> &qelMatchOneElements::elements() {
    // Built at the first call and shared by all later ones.
    static const xuiElementTable<qelMatchOneElements> table{rows()};
    return table;
}

void qelMatchOneElements::parseMatchOneGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                            const xuiXMLNodeCache &cache) {
    auto *game = xuiCast<qelMatchOneGame>(node);
    game->setSounds(Readers::readReferenceAs<xuiSFX>(attributes, u"foundsfx", cache),
                    Readers::readReferenceAs<xuiSFX>(attributes, u"clickedsfx", cache));
    game->setClock(Readers::readReference(attributes, u"clock", cache, kKindClock));
    // The cast yields null when the reference is missing or the node does not implement the score
    // interface; the game tests for null before each use.
    game->setScoreKeeper(
        dynamic_cast<qelScoreInterface *>(Readers::readReference(attributes, u"scorekeeper", cache, kKindScore)));
}

void qelMatchOneElements::parseMatchOneGameBoard(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                 const xuiXMLNodeCache &cache) {
    auto *board = xuiCast<qelMatchOneGameBoard>(node);
    board->normal = Readers::readReferenceAs<xuiTexture>(attributes, u"normal", cache);
    board->unlocked = Readers::readReferenceAs<xuiTexture>(attributes, u"unlocked", cache);
    board->grouped = qelParseBool(attributes.value(u"isgrouped"));
    // Without the attribute the board keeps the chance it already has, whereas isgrouped is
    // assigned on every read.
    if (attributes.has(u"wildcardchance")) board->wildcardChance = Readers::readFloat(attributes, u"wildcardchance");
}

void qelMatchOneElements::parseMatchOneGameItem(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                const xuiXMLNodeCache &) {
    auto *item = xuiCast<qelMatchOneGameItem>(node);
    item->setGroup(Readers::readInt(attributes, u"group"));
    item->setWildcard(qelParseBool(attributes.value(u"wildcard")));
}
