/*
 * Connects the word search's XML elements to its nodes. Each row pairs an element name and kind
 * with a creating function, a load phase and a reader, and elements() wraps the rows in a lookup
 * table. A reader gets the node made for its row and copies the attributes into it, resolving
 * fonts, sounds, textures and other nodes through the node cache.
 */
#include "qelWordSearchElements.h"

#include <string>

#include "qelScoreInterface.h"
#include "qelWordSearchGame.h"
#include "qelWordSearchGameTile.h"
#include "qelWordSearchGameTiles.h"
#include "qelWordSearchNumbers.h"
#include "xmlAttributes.h"
#include "xuiFont.h"
#include "xuiSFX.h"
#include "xuiTexture.h"
#include "xuiXMLNodeCache.h"
#include "xuicmnXMLExtension.h"

namespace {

using Readers = xuicmnXMLExtension;

// The attribute of each slot of a colour set, before the set's number.
constexpr std::u16string_view kSlotPrefixes[qelWordSearchGameTiles::kSlotCount] = {u"n", u"no", u"l", u"lo"};
// The position here is the index under which a texture lands in the grid's strokes. The game reads
// that array by constants such as kNorthSouth, so both orders must agree.
constexpr std::u16string_view kStrokeNames[qelWordSearchGameTiles::kStrokeCount] = {u"ns", u"we", u"se", u"sw"};

}  // namespace

std::span<const qelWordSearchElements::Row> qelWordSearchElements::rows() {
    using E = qelWordSearchElements;
    // The tile row has a null reader: the game makes its own tiles in buildCells and sets them up
    // from the grid there.
    static constexpr Row kRows[] = {
        {u"wordsearchgame", kKindWordSearchGame, xuiCreateNode<qelWordSearchGame>, kPhase, &E::parseWordSearchGame,
         false},
        {u"wordsearchgametile", kKindWordSearchGameTile, xuiCreateNode<qelWordSearchGameTile>, kPhase, nullptr, false},
        {u"wordsearchgametiles", kKindWordSearchGameTiles, xuiCreateNode<qelWordSearchGameTiles>, kPhase,
         &E::parseWordSearchGameTiles, false},
    };
    // A repeated element name stops the build here.
    static_assert(xuiElementTable<E>(kRows).namesUnique());
    return kRows;
}

const xuiElementTable<qelWordSearchElements> &qelWordSearchElements::elements() {
    static const xuiElementTable<qelWordSearchElements> table{rows()};
    return table;
}

void qelWordSearchElements::parseWordSearchGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                const xuiXMLNodeCache &cache) {
    // The cast is not checked, so this reader must stay paired with the row that creates a
    // qelWordSearchGame.
    auto *game = xuiCast<qelWordSearchGame>(node);
    game->setSounds(Readers::readReferenceAs<xuiSFX>(attributes, u"foundsfx", cache),
                    Readers::readReferenceAs<xuiSFX>(attributes, u"clickedsfx", cache));
    game->setClock(Readers::readReference(attributes, u"clock", cache, kKindClock));
    // The reference is found as a node, then cast across to its score interface. A node without
    // that interface gives null, which the game tests before scoring.
    game->setScoreKeeper(
        dynamic_cast<qelScoreInterface *>(Readers::readReference(attributes, u"scorekeeper", cache, kKindScore)));
    game->setOrigin({Readers::readInt(attributes, u"originx"), Readers::readInt(attributes, u"originy")});
    game->setLetterOffset({Readers::readInt(attributes, u"tilex"), Readers::readInt(attributes, u"tiley")});
}

void qelWordSearchElements::parseWordSearchGameTiles(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                     const xuiXMLNodeCache &cache) {
    auto *grid = xuiCast<qelWordSearchGameTiles>(node);
    grid->rows = Readers::readInt(attributes, u"rows");
    grid->columns = Readers::readInt(attributes, u"columns");
    grid->text = attributes.value(u"text");
    grid->fonts = {Readers::readReferenceAs<xuiFont>(attributes, u"font1", cache),
                   Readers::readReferenceAs<xuiFont>(attributes, u"font2", cache)};
    for (int32_t set = 0; set < qelWordSearchGameTiles::kColourSets; ++set)
        for (int32_t slot = 0; slot < qelWordSearchGameTiles::kSlotCount; ++slot) {
            // Sets count from 1 in the attributes: set 0, slot 1 reads "no1" and set 1, slot 3
            // reads "lo2". The number is a single character, so this naming holds for at most nine
            // sets.
            const std::u16string name = std::u16string(kSlotPrefixes[slot]) + char16_t(u'1' + set);
            grid->textures[size_t(set)][size_t(slot)] = Readers::readReferenceAs<xuiTexture>(attributes, name, cache);
        }
    for (int32_t stroke = 0; stroke < qelWordSearchGameTiles::kStrokeCount; ++stroke)
        grid->strokes[size_t(stroke)] = Readers::readReferenceAs<xuiTexture>(attributes, kStrokeNames[stroke], cache);
}
