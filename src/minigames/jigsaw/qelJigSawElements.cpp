/*
 * Turns the XML elements of both jigsaws into nodes and fills those nodes from their attributes.
 * The table pairs each element name with a node kind, a creating function and a reader, and the
 * reader casts the node to the type its row creates. The two games share one helper and differ in
 * how many sounds they ask it for. Textures, images, sounds and buttons are references resolved
 * through the node cache.
 */
#include "qelJigSawElements.h"

#include "qelFinalJigSawGame.h"
#include "qelFinalJigSawGamePiece.h"
#include "qelJigSawGame.h"
#include "qelJigSawGamePiece.h"
#include "qelJigSawGamePuzzle.h"
#include "qelJigSawGameScrollBox.h"
#include "qelJigSawImageInfo.h"
#include "qelJigSawNumbers.h"
#include "qelParse.h"
#include "qelScoreInterface.h"
#include "xmlAttributes.h"
#include "xuiButton.h"
#include "xuiImage.h"
#include "xuiSFX.h"
#include "xuiTexture.h"
#include "xuiXMLNodeCache.h"
#include "xuicmnXMLExtension.h"

namespace {

using Readers = xuicmnXMLExtension;

xuiTexture *readTexture(const xmlAttributes &attributes, std::u16string_view name, const xuiXMLNodeCache &cache) {
    return Readers::readReferenceAs<xuiTexture>(attributes, name, cache);
}

xuiPoint readPoint(const xmlAttributes &attributes, std::u16string_view x, std::u16string_view y) {
    return {Readers::readInt(attributes, x), Readers::readInt(attributes, y)};
}

// The names must come in the order x, y, width, height, since they fill the rectangle by position.
xuiRect readArea(const xmlAttributes &attributes, const std::u16string_view (&names)[4]) {
    return {Readers::readInt(attributes, names[0]), Readers::readInt(attributes, names[1]),
            Readers::readInt(attributes, names[2]), Readers::readInt(attributes, names[3])};
}

// What both jigsaw games read: their sounds, score keeper, play area and deal area.
void readGame(qelJigSawGame &game, const xmlAttributes &attributes, const xuiXMLNodeCache &cache, int32_t sounds) {
    // The loop uses one index for both the attribute name and the game's sound slot, so this order
    // has to match the sound numbers of qelJigSawGame.
    static constexpr std::u16string_view kSounds[qelJigSawGame::kSoundCount] = {u"placedsfx", u"clickedsfx",
                                                                                u"missplacedsfx", u"completedsfx"};
    // The count must not exceed kSoundCount, or the loop would read past the names.
    for (int32_t sound = 0; sound < sounds; ++sound)
        game.setSound(sound, Readers::readReferenceAs<xuiSFX>(attributes, kSounds[sound], cache));
    // The cast gives null when the node is no score interface; the game tests its score keeper
    // before adding points.
    game.setScoreKeeper(
        dynamic_cast<qelScoreInterface *>(Readers::readReference(attributes, u"scorekeeper", cache, kKindScore)));
    // The play area limits where a held piece may be turned or dropped; the deal area is where
    // loose pieces are laid out at the start.
    game.setPlayArea(readArea(attributes, {u"areax", u"areay", u"areaw", u"areah"}));
    game.setDealArea(readArea(attributes, {u"lx", u"ly", u"lw", u"lh"}));
}

}  // namespace

std::span<const qelJigSawElements::Row> qelJigSawElements::rows() {
    using E = qelJigSawElements;
    // The creating function and the reader of a row belong together: the readers use the result of
    // their cast without testing it, so a row that created another type would hand them a null
    // pointer.
    static constexpr Row kRows[] = {
        {u"jswimageinfo", kKindJigSawImageInfo, xuiCreateNode<qelJigSawImageInfo>, kPhase, &E::parseJigSawImageInfo,
         false},
        {u"jswgamepuzzle", kKindJigSawGamePuzzle, xuiCreateNode<qelJigSawGamePuzzle>, kPhase, &E::parseJigSawGamePuzzle,
         false},
        {u"jswgamepiece", kKindJigSawGamePiece, xuiCreateNode<qelJigSawGamePiece>, kPhase, &E::parseJigSawGamePiece,
         false},
        {u"jswgame", kKindJigSawGame, xuiCreateNode<qelJigSawGame>, kPhase, &E::parseJigSawGame, false},
        {u"jswgamescrollbox", kKindJigSawGameScrollBox, xuiCreateNode<qelJigSawGameScrollBox>, kPhase,
         &E::parseJigSawGameScrollBox, false},
        {u"finaljswgame", kKindFinalJigSawGame, xuiCreateNode<qelFinalJigSawGame>, kPhase, &E::parseFinalJigSawGame,
         false},
        {u"finaljswgamepiece", kKindFinalJigSawGamePiece, xuiCreateNode<qelFinalJigSawGamePiece>, kPhase,
         &E::parseFinalJigSawGamePiece, false},
    };
    // Evaluated at compile time, so two rows with the same element name stop the build.
    static_assert(xuiElementTable<E>(kRows).namesUnique());
    return kRows;
}

const xuiElementTable<qelJigSawElements> &qelJigSawElements::elements() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const xuiElementTable<qelJigSawElements> table{rows()};
    return table;
}

void qelJigSawElements::parseJigSawImageInfo(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                             const xuiXMLNodeCache &cache) {
    auto *info = xuiCast<qelJigSawImageInfo>(node);
    info->maskTexture = readTexture(attributes, u"alpha", cache);
    info->embossTexture = readTexture(attributes, u"emboss", cache);
    info->highlightTexture = readTexture(attributes, u"highlight", cache);
    info->shadowImage = Readers::readReferenceAs<xuiImage>(attributes, u"shadow", cache);
    info->liftedShadowImage = Readers::readReferenceAs<xuiImage>(attributes, u"shadow2", cache);
    // The position in this list is the index into shadowTextures, so reordering the names would
    // exchange the looks.
    static constexpr std::u16string_view kShadows[qelJigSawImageInfo::kShadowLooks] = {u"shadownormal", u"shadowleft",
                                                                                       u"shadowmiddle", u"shadowright"};
    for (size_t look = 0; look < info->shadowTextures.size(); ++look)
        info->shadowTextures[look] = readTexture(attributes, kShadows[look], cache);
    info->picturePosition = readPoint(attributes, u"x", u"y");
    // A fixed piece is put at its home during dealing and stays there through a restart.
    info->isFixed = qelParseBool(attributes.value(u"isfixed"));
}

void qelJigSawElements::parseJigSawGamePuzzle(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                              const xuiXMLNodeCache &) {
    auto *puzzle = xuiCast<qelJigSawGamePuzzle>(node);
    // The play offset is added to an image info's corner to give a piece's home: a corner at x 100
    // with an xoff of 20 gives 120. The origin offset is subtracted from the picture position
    // before cutting.
    puzzle->maskOffset = readPoint(attributes, u"maskxoff", u"maskyoff");
    puzzle->playOffset = readPoint(attributes, u"xoff", u"yoff");
    puzzle->originOffset = readPoint(attributes, u"originxoff", u"originyoff");
}

void qelJigSawElements::parseJigSawGamePiece(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                             const xuiXMLNodeCache &) {
    // Only the name is stored here; the game looks up the image info by that id when a level
    // starts.
    dynamic_cast<qelJigSawGamePiece *>(node)->setImageInfoName(std::u16string(attributes.value(u"imageinfo")));
}

void qelJigSawElements::parseJigSawGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                        const xuiXMLNodeCache &cache) {
    // Passing kCompletedSound as the count reads the sounds numbered below it and leaves that one
    // out.
    readGame(*xuiCast<qelJigSawGame>(node), attributes, cache, qelJigSawGame::kCompletedSound);
}

void qelJigSawElements::parseJigSawGameScrollBox(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                 const xuiXMLNodeCache &cache) {
    auto arrow = [&](std::u16string_view name) {
        return xuiCast<xuiButton>(Readers::readReference(attributes, name, cache, kKindAllButton));
    };
    xuiCast<qelJigSawGameScrollBox>(node)->setArrows(arrow(u"arrowup"), arrow(u"arrowdown"));
}

void qelJigSawElements::parseFinalJigSawGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                             const xuiXMLNodeCache &cache) {
    // Reads all the sounds, the completed one included.
    readGame(*xuiCast<qelFinalJigSawGame>(node), attributes, cache, qelJigSawGame::kSoundCount);
}

void qelJigSawElements::parseFinalJigSawGamePiece(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                  const xuiXMLNodeCache &cache) {
    auto *piece = xuiCast<qelFinalJigSawGamePiece>(node);
    piece->setImageInfoName(std::u16string(attributes.value(u"imageinfo")));
    // The "texup" texture becomes the piece's own and is drawn while it is loose. The "texdown"
    // texture is the placed look, which setLooks takes first, ahead of the highlight and the
    // shadow.
    piece->setTexture(readTexture(attributes, u"texup", cache));
    piece->setLooks(readTexture(attributes, u"texdown", cache), readTexture(attributes, u"texhighlight", cache),
                    readTexture(attributes, u"texshadow", cache));
}
