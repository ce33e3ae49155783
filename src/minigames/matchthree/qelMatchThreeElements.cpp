/*
 * Maps match three's XML elements to nodes and fills those nodes from their attributes. The rows
 * tie each element name to a kind, a creator and, where there are attributes to read, a parser;
 * the element table is built over them on first use. The parsers resolve references to other nodes
 * through the node cache. Board, tile and item type hand their attributes to the falling-game
 * readers, and board and item type then add what is particular to match three.
 */
#include "qelMatchThreeElements.h"

#include "qelFallingElements.h"
#include "qelMatchThreeGame.h"
#include "qelMatchThreeGameBoard.h"
#include "qelMatchThreeGameItem.h"
#include "qelMatchThreeGameItemType.h"
#include "qelMatchThreeGameTile.h"
#include "qelMatchThreeNumbers.h"
#include "qelScoreInterface.h"
#include "xmlAttributes.h"
#include "xuiSFX.h"
#include "xuiTexture.h"
#include "xuiXMLNodeCache.h"
#include "xuicmnXMLExtension.h"

namespace {

using Readers = xuicmnXMLExtension;

// Shorthand for the texture references that the board and item type parsers read.
xuiTexture *texture(const xmlAttributes &attributes, std::u16string_view name, const xuiXMLNodeCache &cache) {
    return Readers::readReferenceAs<xuiTexture>(attributes, name, cache);
}

}  // namespace

std::span<const qelMatchThreeElements::Row> qelMatchThreeElements::rows() {
    using E = qelMatchThreeElements;
    // Static storage keeps the returned span valid after the call. The item row has a null parser,
    // as that element has no attributes of its own to read here. A parser casts its node to the
    // type its row creates, so creator and parser must be changed together.
    static constexpr Row kRows[] = {
        {u"matchthreegame", kKindMatchThreeGame, xuiCreateNode<qelMatchThreeGame>, kPhase, &E::parseMatchThreeGame,
         false},
        {u"matchthreegameboard", kKindMatchThreeGameBoard, xuiCreateNode<qelMatchThreeGameBoard>, kPhase,
         &E::parseMatchThreeGameBoard, false},
        {u"matchthreegametile", kKindMatchThreeGameTile, xuiCreateNode<qelMatchThreeGameTile>, kPhase,
         &E::parseMatchThreeGameTile, false},
        {u"matchthreegameitem", kKindMatchThreeGameItem, xuiCreateNode<qelMatchThreeGameItem>, kPhase, nullptr, false},
        {u"matchthreegameitemtype", kKindMatchThreeGameItemType, xuiCreateNode<qelMatchThreeGameItemType>, kPhase,
         &E::parseMatchThreeGameItemType, false},
    };
    // Two rows with the same element name stop the build here.
    static_assert(xuiElementTable<E>(kRows).namesUnique());
    return kRows;
}

const xuiElementTable<qelMatchThreeElements> &qelMatchThreeElements::elements() {
    // Built once, on the first call, and shared by later callers; it can rest on rows() because
    // that array lives as long as the program.
    static const xuiElementTable<qelMatchThreeElements> table{rows()};
    return table;
}

void qelMatchThreeElements::parseMatchThreeGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                const xuiXMLNodeCache &cache) {
    auto *game = xuiCast<qelMatchThreeGame>(node);
    // Paired by position with kOrder below: entry 4, matchbombsfx, goes to kBombSound. A name
    // added, removed or moved here needs the same change there, or sounds land in the wrong slots.
    static constexpr std::u16string_view kSounds[qelMatchThreeGame::kSoundCount] = {
        u"clickedsfx",   u"match3startsfx",  u"itemdropinsfx", u"matchsfx",
        u"matchbombsfx", u"matchpowerupsfx", u"dialogsfx"};
    // Spelling out the slots frees the attribute order from the numeric values of the Sound
    // constants.
    static constexpr qelMatchThreeGame::Sound kOrder[qelMatchThreeGame::kSoundCount] = {
        qelMatchThreeGame::kClickSound, qelMatchThreeGame::kStartSound, qelMatchThreeGame::kDropInSound,
        qelMatchThreeGame::kMatchSound, qelMatchThreeGame::kBombSound,  qelMatchThreeGame::kPowerUpSound,
        qelMatchThreeGame::kDialogSound};
    for (int32_t i = 0; i < qelMatchThreeGame::kSoundCount; ++i)
        game->setSound(kOrder[i], Readers::readReferenceAs<xuiSFX>(attributes, kSounds[i], cache));
    game->setClock(Readers::readReference(attributes, u"clock", cache, kKindClock));
    // The game wants the score interface, not the node, hence the cross-cast; a null reference or
    // a node without that interface passes null on.
    game->setScoreKeeper(
        dynamic_cast<qelScoreInterface *>(Readers::readReference(attributes, u"scorekeeper", cache, kKindScore)));
    game->setBonusLevelCount(Readers::readInt(attributes, u"numbonuslevels"));
    game->setPitch(Readers::readInt(attributes, u"tilew"), Readers::readInt(attributes, u"tileh"));
}

void qelMatchThreeElements::parseMatchThreeGameBoard(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                     const xuiXMLNodeCache &cache) {
    auto *board = xuiCast<qelMatchThreeGameBoard>(node);
    // The shared reader takes the attributes common to falling boards; the power-up textures and
    // their size are read here.
    qelFallingElements::readBoard(*board, attributes, cache);
    board->setPowerUpTextures(texture(attributes, u"powerupv", cache), texture(attributes, u"poweruph", cache),
                              texture(attributes, u"powerupvh", cache));
    board->setPowerUpSize(Readers::readInt(attributes, u"powerupsizew"), Readers::readInt(attributes, u"powerupsizeh"));
}

void qelMatchThreeElements::parseMatchThreeGameTile(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                    const xuiXMLNodeCache &) {
    // Tiles add nothing to the shared reader and need no cache, so that parameter stays unnamed.
    qelFallingElements::readTile(*xuiCast<qelMatchThreeGameTile>(node), attributes);
}

void qelMatchThreeElements::parseMatchThreeGameItemType(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                        const xuiXMLNodeCache &cache) {
    auto *type = xuiCast<qelMatchThreeGameItemType>(node);
    // The shared reader handles the common part of an item type, leaving the bomb texture to this
    // parser.
    qelFallingElements::readItemType(*type, attributes, cache);
    type->setBombTexture(texture(attributes, u"bombtex", cache));
}
