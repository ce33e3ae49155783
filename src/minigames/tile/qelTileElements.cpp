/*
 * Turns the tile puzzles' XML elements into nodes and fills them from their attributes. rows()
 * pairs each element name with a creation function and a reader, and elements() wraps those rows
 * in one shared table. A reader receives the node its row created, casts it to its class and
 * stores what the small helpers below read. Sounds, clocks, scores and masks are references,
 * looked up by id in the node cache.
 */
#include "qelTileElements.h"

#include <algorithm>
#include <cstdint>

#include "qelParse.h"
#include "qelScoreInterface.h"
#include "qelTileGame.h"
#include "qelTileGameObject.h"
#include "qelTileGameObjects.h"
#include "qelTileNumbers.h"
#include "qelTileRotGame.h"
#include "qelTileRotGameObject.h"
#include "qelTileRotGameObjects.h"
#include "qelTileSwapAndRotateGame.h"
#include "qelTileSwapAndRotateGameObject.h"
#include "qelTileSwapAndRotateGameObjects.h"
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

// The two names are the attributes of the x and y values; they are read independently, so one may
// be missing while the other counts.
xuiPoint readPoint(const xmlAttributes &attributes, std::u16string_view x, std::u16string_view y) {
    return {readInt(attributes, x), readInt(attributes, y)};
}

// The typed reference read gives a sound or nothing, so a reader can hand the result straight to
// its game.
xuiSFX *readSound(const xmlAttributes &attributes, std::u16string_view name, const xuiXMLNodeCache &cache) {
    return Readers::readReferenceAs<xuiSFX>(attributes, name, cache);
}

// The lookup asks for a node of kind kKindScore, and the dynamic_cast then crosses from the node
// class to the interface. It gives null both for an absent reference and for a node that does not
// implement the interface.
qelScoreInterface *readScore(const xmlAttributes &attributes, const xuiXMLNodeCache &cache) {
    return dynamic_cast<qelScoreInterface *>(Readers::readReference(attributes, u"scorekeeper", cache, kKindScore));
}

// A tile's "id" is its home cell + 1.
int32_t readHome(const xmlAttributes &attributes) {
    // An id of 12 gives cell 11, and a missing id, which reads 0, gives -1. The subtraction is
    // done in 64 bits and held at INT32_MIN, because taking 1 from the smallest 32-bit integer
    // would overflow.
    return int32_t(std::max<int64_t>(int64_t(readInt(attributes, u"id")) - 1, INT32_MIN));
}

// Returned as a plain node, checked by kind and not by class, which is the form the games'
// setClock takes.
xuiNode *readClock(const xmlAttributes &attributes, const xuiXMLNodeCache &cache) {
    return Readers::readReference(attributes, u"clock", cache, kKindClock);
}

}  // namespace

std::span<const qelTileElements::Row> qelTileElements::rows() {
    using E = qelTileElements;
    // Static, so that the returned span stays valid after the call. The creation function and the
    // reader of a row must agree on the class, because the reader uses the result of its cast
    // directly. The swap-and-rotate tile has a null reader: this table reads no attributes for it,
    // not even an id.
    static constexpr Row kRows[] = {
        {u"tilegame", kKindTileGame, xuiCreateNode<qelTileGame>, kPhase, &E::parseTileGame, false},
        {u"tilegameobject", kKindTileGameObject, xuiCreateNode<qelTileGameObject>, kPhase, &E::parseTileGameObject,
         false},
        {u"tilegameobjects", kKindTileGameObjects, xuiCreateNode<qelTileGameObjects>, kPhase, &E::parseTileGameObjects,
         false},
        {u"tilerotgame", kKindTileRotGame, xuiCreateNode<qelTileRotGame>, kPhase, &E::parseTileRotGame, false},
        {u"tilerotgameobject", kKindTileRotGameObject, xuiCreateNode<qelTileRotGameObject>, kPhase,
         &E::parseTileRotGameObject, false},
        {u"tilerotgameobjects", kKindTileRotGameObjects, xuiCreateNode<qelTileRotGameObjects>, kPhase,
         &E::parseTileRotGameObjects, false},
        {u"tileswapandrotategame", kKindTileSwapAndRotateGame, xuiCreateNode<qelTileSwapAndRotateGame>, kPhase,
         &E::parseTileSwapAndRotateGame, false},
        {u"tileswapandrotategameobject", kKindTileSwapAndRotateGameObject,
         xuiCreateNode<qelTileSwapAndRotateGameObject>, kPhase, nullptr, false},
        {u"tileswapandrotategameobjects", kKindTileSwapAndRotateGameObjects,
         xuiCreateNode<qelTileSwapAndRotateGameObjects>, kPhase, &E::parseTileSwapAndRotateGameObjects, false},
    };
    // Checked while compiling: two rows with the same element name stop the build.
    static_assert(xuiElementTable<E>(kRows).namesUnique());
    return kRows;
}

const xuiElementTable<qelTileElements> &qelTileElements::elements() {
    // Built on the first call and shared by all later ones.
    static const xuiElementTable<qelTileElements> table{rows()};
    return table;
}

// References are resolved here once; the game keeps the sounds, clock and score keeper for its
// later play.
void qelTileElements::parseTileGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                    const xuiXMLNodeCache &cache) {
    auto *game = xuiCast<qelTileGame>(node);
    game->setOrigin(readPoint(attributes, u"originx", u"originy"));
    game->setSounds(readSound(attributes, u"foundsfx", cache), readSound(attributes, u"clickedsfx", cache));
    game->setClock(readClock(attributes, cache));
    game->setScoreKeeper(readScore(attributes, cache));
}

void qelTileElements::parseTileGameObjects(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                           const xuiXMLNodeCache &) {
    auto *board = xuiCast<qelTileGameObjects>(node);
    // Both counts are divisors in qelTileGame::start(), which gets the tile size from the picture
    // and not from the file.
    board->setGrid(readInt(attributes, u"rows"), readInt(attributes, u"columns"));
    board->setFrameOffset(readPoint(attributes, u"ox", u"oy"));
}

void qelTileElements::parseTileGameObject(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                          const xuiXMLNodeCache &) {
    // The same rule as readHome(), written out: int64_t(1) widens the subtraction, so id 1 gives
    // cell 0 and the smallest integer stays in range.
    xuiCast<qelTileGameObject>(node)->setHomeCell(
        int32_t(std::max<int64_t>(readInt(attributes, u"id") - int64_t(1), INT32_MIN)));
}

// Unlike the two swapping games, this one reads no origin.
void qelTileElements::parseTileRotGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                       const xuiXMLNodeCache &cache) {
    auto *game = xuiCast<qelTileRotGame>(node);
    game->setSounds(readSound(attributes, u"foundsfx", cache), readSound(attributes, u"clickedsfx", cache));
    game->setClock(readClock(attributes, cache));
    game->setScoreKeeper(readScore(attributes, cache));
}

// This board takes its tile size from the file, as blockw and blockh, and keeps three separate
// offsets: for the mask, the frames and the grid. They are written straight into public fields, so
// nothing here checks the values against each other.
void qelTileElements::parseTileRotGameObjects(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                              const xuiXMLNodeCache &cache) {
    auto *board = xuiCast<qelTileRotGameObjects>(node);
    board->rows = readInt(attributes, u"rows");
    board->columns = readInt(attributes, u"columns");
    board->maskOrigin = readPoint(attributes, u"maskx", u"masky");
    board->square = qelParseBool(attributes.value(u"issquare"));
    board->mask = Readers::readReferenceAs<xuiTexture>(attributes, u"mask", cache);
    board->frameOffset = readPoint(attributes, u"ox", u"oy");
    board->tileSize = readPoint(attributes, u"blockw", u"blockh");
    board->gridOffset = readPoint(attributes, u"tilex", u"tiley");
}

// Uses the shared id rule, so a rotating tile with id 5 belongs in cell 4.
void qelTileElements::parseTileRotGameObject(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                             const xuiXMLNodeCache &) {
    xuiCast<qelTileRotGameObject>(node)->setHomeCell(readHome(attributes));
}

void qelTileElements::parseTileSwapAndRotateGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                 const xuiXMLNodeCache &cache) {
    auto *game = xuiCast<qelTileSwapAndRotateGame>(node);
    game->setSounds(readSound(attributes, u"foundsfx", cache), readSound(attributes, u"clickedsfx", cache));
    game->setClock(readClock(attributes, cache));
    game->setScoreKeeper(readScore(attributes, cache));
    game->setOrigin(readPoint(attributes, u"originx", u"originy"));
}

// The same kind of data as the rotating board's, but under other attribute names: the tile size is
// tilew and tileh, the mask origin maskoffsetx and maskoffsety, and the frame offset tileoffsetx
// and tileoffsety. Level files of the two puzzles are therefore not interchangeable.
void qelTileElements::parseTileSwapAndRotateGameObjects(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                        const xuiXMLNodeCache &cache) {
    auto *board = xuiCast<qelTileSwapAndRotateGameObjects>(node);
    board->rows = readInt(attributes, u"rows");
    board->columns = readInt(attributes, u"columns");
    board->tileSize = readPoint(attributes, u"tilew", u"tileh");
    board->frameOffset = readPoint(attributes, u"tileoffsetx", u"tileoffsety");
    board->maskOrigin = readPoint(attributes, u"maskoffsetx", u"maskoffsety");
    board->mask = Readers::readReferenceAs<xuiTexture>(attributes, u"mask", cache);
}
