/*
 * Turns match two's XML elements into nodes. Each table row ties an element name to a node kind, a
 * factory and the reader that copies the attributes into the node. The readers resolve textures,
 * sounds, labels and the score by reference through the node cache, and a card's reader also takes
 * textures from its parent board.
 */
#include "qelMatchTwoElements.h"

#include "qelMatchTwoGame.h"
#include "qelMatchTwoGameBoard.h"
#include "qelMatchTwoGameTile.h"
#include "qelMatchTwoNumbers.h"
#include "qelScoreInterface.h"
#include "xmlAttributes.h"
#include "xuiLabel.h"
#include "xuiSFX.h"
#include "xuiTexture.h"
#include "xuiXMLNodeCache.h"
#include "xuicmnXMLExtension.h"

namespace {

using Readers = xuicmnXMLExtension;

xuiTexture *readTexture(const xmlAttributes &attributes, std::u16string_view name, const xuiXMLNodeCache &cache) {
    return Readers::readReferenceAs<xuiTexture>(attributes, name, cache);
}

// "first" 1, "second" 2, "third" 3, anything else 0.
int32_t readGroup(std::u16string_view text) {
    if (text == u"first") return 1;
    if (text == u"second") return 2;
    if (text == u"third") return 3;
    return 0;
}

}  // namespace

std::span<const qelMatchTwoElements::Row> qelMatchTwoElements::rows() {
    using E = qelMatchTwoElements;
    static constexpr Row kRows[] = {
        {u"matchtwogame", kKindMatchTwoGame, xuiCreateNode<qelMatchTwoGame>, kPhase, &E::parseMatchTwoGame, false},
        {u"matchtwogameboard", kKindMatchTwoGameBoard, xuiCreateNode<qelMatchTwoGameBoard>, kPhase,
         &E::parseMatchTwoGameBoard, false},
        {u"matchtwogametile", kKindMatchTwoGameTile, xuiCreateNode<qelMatchTwoGameTile>, kPhase,
         &E::parseMatchTwoGameTile, false},
    };
    // The name check runs at compile time, so a second row with a name already used stops the
    // build.
    static_assert(xuiElementTable<E>(kRows).namesUnique());
    return kRows;
}

const xuiElementTable<qelMatchTwoElements> &qelMatchTwoElements::elements() {
    // Built on the first call and kept for the program's life, so callers may hold the reference.
    static const xuiElementTable<qelMatchTwoElements> table{rows()};
    return table;
}

void qelMatchTwoElements::parseMatchTwoGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                            const xuiXMLNodeCache &cache) {
    // The cast's result is used unchecked: the table row that names this reader also creates a
    // node of this class.
    xuiCast<qelMatchTwoGame>(node)->setCongratulationsLabel(
        Readers::readReferenceAs<xuiLabel>(attributes, u"congratulationslbl", cache));
}

void qelMatchTwoElements::parseMatchTwoGameBoard(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                 const xuiXMLNodeCache &cache) {
    auto *board = xuiCast<qelMatchTwoGameBoard>(node);
    board->setPairs(Readers::readInt(attributes, u"pairscount"));
    board->setTextures(readTexture(attributes, u"tileback", cache), readTexture(attributes, u"select", cache),
                       readTexture(attributes, u"highlight", cache), readTexture(attributes, u"shadow", cache));
    // Slots follow the Sound enum: the name at index 1 fills kSoundMatched, so the two lists must
    // change together.
    static constexpr std::u16string_view kSounds[qelMatchTwoGameBoard::kSoundCount] = {
        u"sfxtileclicked", u"sfxtilesmatched", u"levelwinsfx"};
    for (int32_t sound = 0; sound < qelMatchTwoGameBoard::kSoundCount; ++sound)
        board->setSound(sound, Readers::readReferenceAs<xuiSFX>(attributes, kSounds[sound], cache));
    board->setMatchType(attributes.has(u"type") ? attributes.value(u"type") : u"identical");
    // Same order as the Label enum. The first four double as match types, since the board shows
    // the label whose index is its type: type 2 shows the one from labelsametype.
    static constexpr std::u16string_view kLabels[qelMatchTwoGameBoard::kLabelCount] = {
        u"labelindentical", u"labelsamecolor", u"labelsametype", u"labelusedtogether", u"labelmiss",
        u"labelmatch",      u"labelend",       u"labelmatchof",  u"labelmatchedin"};
    for (int32_t label = 0; label < qelMatchTwoGameBoard::kLabelCount; ++label)
        board->setLabel(label, Readers::readReferenceAs<xuiLabel>(attributes, kLabels[label], cache));
    board->setGrid(Readers::readInt(attributes, u"rows"), Readers::readInt(attributes, u"cols"));
    // Stays null when the node found does not implement the interface; the board tests it before
    // scoring.
    board->setScoreKeeper(
        dynamic_cast<qelScoreInterface *>(Readers::readReference(attributes, u"score", cache, kKindScore)));
}

void qelMatchTwoElements::parseMatchTwoGameTile(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes,
                                                const xuiXMLNodeCache &cache) {
    auto *card = xuiCast<qelMatchTwoGameTile>(node);
    card->setCard({Readers::readInt(attributes, u"value"), readGroup(attributes.value(u"group"))});
    card->setFace(readTexture(attributes, u"image", cache));
    // Under a parent of another kind the card gets no overlays or shadow here. The textures are
    // handed over at this moment, so a later setTextures() on the board does not reach the card.
    if (const auto *board = xuiCast<qelMatchTwoGameBoard>(parent)) {
        card->setOverlays(board->selectTexture(), board->highlightTexture());
        card->setShadow(board->shadowTexture());
    }
}
