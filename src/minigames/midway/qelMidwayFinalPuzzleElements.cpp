/*
 * Turns the puzzle's XML elements into configured nodes. A static table ties each element name to
 * a kind, a creating function, a load phase and the member that reads the attributes. The readers
 * resolve textures and sounds through the node cache and pass the node plain pointers. Each reader
 * casts the node to the type its own row creates, so a row and its reader must change together.
 */
#include "qelMidwayFinalPuzzleElements.h"

#include "qelMidwayFinalPuzzle.h"
#include "qelMidwayFinalPuzzleChessPiece.h"
#include "qelMidwayFinalPuzzleNumbers.h"
#include "qelMidwayFinalPuzzleTile.h"
#include "qelParse.h"
#include "xmlAttributes.h"
#include "xuiSFX.h"
#include "xuiTexture.h"
#include "xuiXMLNodeCache.h"
#include "xuicmnXMLExtension.h"

namespace {

using Readers = xuicmnXMLExtension;

xuiTexture *texture(const xmlAttributes &attributes, std::u16string_view name, const xuiXMLNodeCache &cache) {
    return Readers::readReferenceAs<xuiTexture>(attributes, name, cache);
}

xuiSFX *sound(const xmlAttributes &attributes, std::u16string_view name, const xuiXMLNodeCache &cache) {
    return Readers::readReferenceAs<xuiSFX>(attributes, name, cache);
}

}  // namespace

std::span<const qelMidwayFinalPuzzleElements::Row> qelMidwayFinalPuzzleElements::rows() {
    using E = qelMidwayFinalPuzzleElements;
    static constexpr Row kRows[] = {
        {u"midwayfinalpuzzle", kKindMidwayFinalPuzzle, xuiCreateNode<qelMidwayFinalPuzzle>, kPhase,
         &E::parseMidwayFinalPuzzle, false},
        {u"midwayfinalpuzzletile", kKindMidwayFinalPuzzleTile, xuiCreateNode<qelMidwayFinalPuzzleTile>, kPhase,
         &E::parseMidwayFinalPuzzleTile, false},
        {u"midwayfinalpuzzlechesspiece", kKindMidwayFinalPuzzleChessPiece,
         xuiCreateNode<qelMidwayFinalPuzzleChessPiece>, kPhase, &E::parseMidwayFinalPuzzleChessPiece, false},
    };
    // Checked at compile time, so a repeated element name stops the build instead of leaving one
    // of the two rows unreachable.
    static_assert(xuiElementTable<E>(kRows).namesUnique());
    return kRows;
}

// The table is built on the first call and shared afterwards; its rows have static storage and
// outlive it.
const xuiElementTable<qelMidwayFinalPuzzleElements> &qelMidwayFinalPuzzleElements::elements() {
    static const xuiElementTable<qelMidwayFinalPuzzleElements> table{rows()};
    return table;
}

void qelMidwayFinalPuzzleElements::parseMidwayFinalPuzzle(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                          const xuiXMLNodeCache &cache) {
    // The position of a name is the sound's slot: chesspiecesfx goes to slot 0, completedsfx to
    // slot 4. A changed order here would give the puzzle the wrong sounds without any error.
    static constexpr std::u16string_view kSounds[qelMidwayFinalPuzzle::kSoundCount] = {
        u"chesspiecesfx", u"tilesmovesfx", u"tilelightssfx", u"revealopensfx", u"completedsfx"};
    auto *puzzle = xuiCast<qelMidwayFinalPuzzle>(node);
    for (int32_t index = 0; index < qelMidwayFinalPuzzle::kSoundCount; ++index)
        puzzle->setSound(index, sound(attributes, kSounds[index], cache));
}

void qelMidwayFinalPuzzleElements::parseMidwayFinalPuzzleTile(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                              const xuiXMLNodeCache &cache) {
    auto *platform = xuiCast<qelMidwayFinalPuzzleTile>(node);
    platform->setSound(0, sound(attributes, u"completedsfx", cache));
    // A null texture is accepted: showing that look later clears the image and records kNoLook.
    platform->setLooks(texture(attributes, u"texup", cache), texture(attributes, u"texover", cache),
                       texture(attributes, u"texdisabled", cache));
    // Must follow setLooks, which only stores the textures; before it, setImage would find none
    // and show nothing.
    platform->setImage(qelMidwayFinalPuzzleTile::kDisabled);
    // setPlace shifts the values: placex 100 and placey 50 are kept as (103, 32).
    platform->setPlace(Readers::readInt(attributes, u"placex"), Readers::readInt(attributes, u"placey"));
}

void qelMidwayFinalPuzzleElements::parseMidwayFinalPuzzleChessPiece(xuiNode *, xuiNode *node,
                                                                    const xmlAttributes &attributes,
                                                                    const xuiXMLNodeCache &cache) {
    using Piece = qelMidwayFinalPuzzleChessPiece;
    auto *piece = xuiCast<Piece>(node);
    // A piece uses both slots of the sound array it inherits, where a platform fills slot 0 alone.
    piece->setSound(Piece::kSelectedSound, sound(attributes, u"selectedsfx", cache));
    piece->setSound(Piece::kPlacedSound, sound(attributes, u"placedsfx", cache));
    piece->setPieceLooks(texture(attributes, u"texdrag", cache), texture(attributes, u"texon", cache),
                         texture(attributes, u"texoff", cache));
    piece->setImage(Piece::kOff);
    piece->setTile(attributes.value(u"tile"));
    piece->setPlacebo(qelParseBool(attributes.value(u"isplacebo")));
    // The render flag alone is cleared; the node still exists and keeps its tile.
    if (piece->isPlacebo()) piece->setFlag(xuiNode::kNodeFlagRender, false);
}
