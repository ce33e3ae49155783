/*
 * Ties three level-file element names to the functions that create their nodes and the readers
 * that fill them. rows() holds the table and elements() wraps it for lookup. Each reader receives
 * a node that already exists, casts it to its own class and hands the attributes to that class's
 * setters, resolving references to sounds, textures and nodes through the cache. The readers keep
 * no state of their own.
 */
#include "qelBlockPuzzleElements.h"

#include "qelBlockPuzzleGame.h"
#include "qelBlockPuzzleGameBlock.h"
#include "qelBlockPuzzleGameBoard.h"
#include "qelBlockPuzzleNumbers.h"
#include "qelParse.h"
#include "qelScoreInterface.h"
#include "xmlAttributes.h"
#include "xuiImage.h"
#include "xuiSFX.h"
#include "xuiTexture.h"
#include "xuiXMLNodeCache.h"
#include "xuicmnXMLExtension.h"

namespace {

using Readers = xuicmnXMLExtension;

// "vertical", "horizontal", "verticalorhorizontal" (exactly); anything else is fixed.
int32_t readDirection(std::u16string_view text) {
    // The fallback shows in play: blockAt passes over fixed blocks, so a misspelt direction gives
    // a block the pointer cannot pick up.
    if (text == u"vertical") return qelBlockPuzzleRules::kVertical;
    if (text == u"horizontal") return qelBlockPuzzleRules::kHorizontal;
    if (text == u"verticalorhorizontal") return qelBlockPuzzleRules::kEitherWay;
    return qelBlockPuzzleRules::kFixed;
}

}  // namespace

std::span<const qelBlockPuzzleElements::Row> qelBlockPuzzleElements::rows() {
    using E = qelBlockPuzzleElements;
    // Static, so that the span returned below still points at live rows after the call.
    static constexpr Row kRows[] = {
        {u"blockpuzzlegame", kKindBlockPuzzleGame, xuiCreateNode<qelBlockPuzzleGame>, kPhase, &E::parseBlockPuzzleGame,
         false},
        {u"blockpuzzlegameboard", kKindBlockPuzzleGameBoard, xuiCreateNode<qelBlockPuzzleGameBoard>, kPhase,
         &E::parseBlockPuzzleGameBoard, false},
        {u"blockpuzzlegameblock", kKindBlockPuzzleGameBlock, xuiCreateNode<qelBlockPuzzleGameBlock>, kPhase,
         &E::parseBlockPuzzleGameBlock, false},
    };
    // Two rows with the same element name stop the build here instead of hiding one another at
    // load time.
    static_assert(xuiElementTable<E>(kRows).namesUnique());
    return kRows;
}

const xuiElementTable<qelBlockPuzzleElements> &qelBlockPuzzleElements::elements() {
    // Built on the first call and kept, so callers may hold on to the reference.
    static const xuiElementTable<qelBlockPuzzleElements> table{rows()};
    return table;
}

void qelBlockPuzzleElements::readGame(qelBlockPuzzleGame &game, const xmlAttributes &attributes,
                                      const xuiXMLNodeCache &cache) {
    game.setSounds(Readers::readReferenceAs<xuiSFX>(attributes, u"clicksfx", cache),
                   Readers::readReferenceAs<xuiSFX>(attributes, u"completedsfx", cache));
    game.setClock(Readers::readReference(attributes, u"clock", cache, kKindClock));
    // The score keeper arrives as a plain node and is wanted as an interface, which takes a
    // dynamic_cast; a null node or one without the interface leaves the game with a null score
    // keeper.
    game.setScoreKeeper(
        dynamic_cast<qelScoreInterface *>(Readers::readReference(attributes, u"scorekeeper", cache, kKindScore)));
    game.setOrigin(Readers::readInt(attributes, u"xoff"), Readers::readInt(attributes, u"yoff"));
}

void qelBlockPuzzleElements::parseBlockPuzzleGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                  const xuiXMLNodeCache &cache) {
    readGame(*xuiCast<qelBlockPuzzleGame>(node), attributes, cache);
}

void qelBlockPuzzleElements::parseBlockPuzzleGameBoard(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                       const xuiXMLNodeCache &) {
    xuiCast<qelBlockPuzzleGameBoard>(node)->setGrid(
        Readers::readInt(attributes, u"rows"), Readers::readInt(attributes, u"cols"),
        Readers::readInt(attributes, u"blockwidth"), Readers::readInt(attributes, u"blockheight"));
}

void qelBlockPuzzleElements::parseBlockPuzzleGameBlock(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                       const xuiXMLNodeCache &cache) {
    auto *block = xuiCast<qelBlockPuzzleGameBlock>(node);
    // The order is that of the block's kTextureNormal, kTextureOver, kTextureDown and
    // kTextureShadow, 0 to 3. Render takes the face at look - 1, so swapping two names here would
    // show the wrong face.
    static constexpr std::u16string_view kTextures[] = {u"texnormal", u"texover", u"texdown", u"texshadow"};
    for (int32_t index = 0; index < 4; ++index)
        block->setTexture(index, Readers::readReferenceAs<xuiTexture>(attributes, kTextures[index], cache));
    block->setShadow(Readers::readReferenceAs<xuiImage>(attributes, u"shadow", cache));
    // row and col are the starting cell, endrow and endcol feed atEnd(), and numblocks becomes the
    // length the rules receive.
    block->setLayout(Readers::readInt(attributes, u"row"), Readers::readInt(attributes, u"col"),
                     Readers::readInt(attributes, u"endrow"), Readers::readInt(attributes, u"endcol"),
                     Readers::readInt(attributes, u"numblocks"));
    block->setKey(qelParseBool(attributes.value(u"iskey")));
    block->setDirection(readDirection(attributes.value(u"blockdir")));
}
