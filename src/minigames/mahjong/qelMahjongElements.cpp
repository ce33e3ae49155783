/*
 * Turns the mahjong elements of a level file into nodes. Each row of the table ties an element
 * name to a node kind, a creating function and a parse method, which copies the attributes into
 * the node it is given. References to sounds, textures and other nodes are looked up through the
 * node cache, so what they name has to be found there when the element is parsed.
 */
#include "qelMahjongElements.h"

#include "qelFinalMahjongGame.h"
#include "qelMahjongGame.h"
#include "qelMahjongGameBoard.h"
#include "qelMahjongGameTilePiece.h"
#include "qelMahjongNumbers.h"
#include "qelParse.h"
#include "qelScoreInterface.h"
#include "xmlAttributes.h"
#include "xuiSFX.h"
#include "xuiTexture.h"
#include "xuiXMLNodeCache.h"
#include "xuicmnXMLExtension.h"

namespace {

using Readers = xuicmnXMLExtension;

int32_t readInt(const xmlAttributes &attributes, std::u16string_view name) {
    return Readers::readInt(attributes, name);
}

}  // namespace

// The span stays valid after the return because the array is static. Both game elements share one
// parse method, as the final game derives from the ordinary one.
std::span<const qelMahjongElements::Row> qelMahjongElements::rows() {
    using E = qelMahjongElements;
    static constexpr Row kRows[] = {
        {u"finalmahjonggame", kKindFinalMahjongGame, xuiCreateNode<qelFinalMahjongGame>, kPhase, &E::parseMahjongGame,
         false},
        {u"mahjonggame", kKindMahjongGame, xuiCreateNode<qelMahjongGame>, kPhase, &E::parseMahjongGame, false},
        {u"mahjonggameboard", kKindMahjongGameBoard, xuiCreateNode<qelMahjongGameBoard>, kPhase,
         &E::parseMahjongGameBoard, false},
        {u"mahjonggametilepiece", kKindMahjongGameTilePiece, xuiCreateNode<qelMahjongGameTilePiece>, kPhase,
         &E::parseMahjongGameTilePiece, false},
    };
    // A repeated element name stops the build instead of leaving two rows competing for it.
    static_assert(xuiElementTable<E>(kRows).namesUnique());
    return kRows;
}

// Built on the first call; later calls return the same table.
const xuiElementTable<qelMahjongElements> &qelMahjongElements::elements() {
    static const xuiElementTable<qelMahjongElements> table{rows()};
    return table;
}

void qelMahjongElements::parseMahjongGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                          const xuiXMLNodeCache &cache) {
    // Also the final variant, which answers its own kind only.
    auto *game = dynamic_cast<qelMahjongGame *>(node);
    // The order matters: an entry's index is the sound number given to setSound. Raising
    // kSoundCount without adding a name still compiles and leaves an empty name at the end.
    static constexpr std::u16string_view kSounds[qelMahjongGame::kSoundCount] = {u"clickedsfx", u"matchsfx",
                                                                                 u"nomatchsfx"};
    for (int32_t sound = 0; sound < qelMahjongGame::kSoundCount; ++sound)
        game->setSound(sound, Readers::readReferenceAs<xuiSFX>(attributes, kSounds[sound], cache));
    game->setClock(Readers::readReference(attributes, u"clock", cache, kKindClock));
    // A node that does not implement the score interface gives null here, and that null is passed
    // on.
    game->setScoreKeeper(
        dynamic_cast<qelScoreInterface *>(Readers::readReference(attributes, u"scorekeeper", cache, kKindScore)));
    game->setBonusLevels(readInt(attributes, u"numbonuslevels"));
}

void qelMahjongElements::parseMahjongGameBoard(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                               const xuiXMLNodeCache &cache) {
    auto *board = xuiCast<qelMahjongGameBoard>(node);
    using G = qelMahjongGameBoard::Geometry;
    // Pairs each attribute name with the geometry field it fills, so a new number needs one row
    // here and no further code.
    static constexpr struct {
        std::u16string_view name;
        int32_t G::*field;
    } kNumbers[] = {
        {u"rows", &G::rows},
        {u"cols", &G::columns},
        {u"layers", &G::layers},
        {u"tilewidth", &G::tileWidth},
        {u"tileheight", &G::tileHeight},
        {u"tiledepthx", &G::depthX},
        {u"tiledepthy", &G::depthY},
        {u"offsetx", &G::offsetX},
        {u"offsety", &G::offsetY},
        {u"tileoffsetx", &G::tileOffsetX},
        {u"tileoffsety", &G::tileOffsetY},
        {u"tilebackoffsetx", &G::backOffsetX},
        {u"tilebackoffsety", &G::backOffsetY},
    };
    G g;
    // The member pointer picks the field: the row for tilewidth writes g.tileWidth. The board
    // receives the geometry once, after every field has been read.
    for (const auto &number : kNumbers) g.*number.field = readInt(attributes, number.name);
    board->setGeometry(g);
    // As with the sounds, the index of a name is the look number passed to setLook, so the order
    // must match the board's numbering.
    static constexpr std::u16string_view kLooks[qelMahjongGameBoard::kLookCount] = {u"shadowtex", u"basetex",
                                                                                    u"shadetex", u"highlighttex"};
    for (int32_t look = 0; look < qelMahjongGameBoard::kLookCount; ++look)
        board->setLook(look, Readers::readReferenceAs<xuiTexture>(attributes, kLooks[look], cache));
}

// Writes the tile's public fields directly, with no setter to check them, so row, column and layer
// are not compared with the board's size here.
void qelMahjongElements::parseMahjongGameTilePiece(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                   const xuiXMLNodeCache &cache) {
    auto *tile = xuiCast<qelMahjongGameTilePiece>(node);
    // The value and set name are taken as text, unlike the row, column and layer, which are read
    // as integers.
    tile->face.value = attributes.value(u"value");
    tile->face.setName = attributes.value(u"tileset");
    tile->face.texture = Readers::readReferenceAs<xuiTexture>(attributes, u"tiletex", cache);
    tile->row = readInt(attributes, u"row");
    tile->column = readInt(attributes, u"col");
    tile->layer = readInt(attributes, u"layer");
    tile->locked = qelParseBool(attributes.value(u"islocked"));
}
