/*
 * Fills the nodes of the final puzzles from their XML attributes. rows() pairs each element name
 * with a kind, a creator and a reader, and elements() wraps the rows in one shared table. A reader
 * casts the node it is given to its class, reads the plain values and resolves ids through the
 * cache to other nodes. The silhouette elements reuse the readers of the frame and of the plain
 * object, so a change to either reader reaches both puzzles.
 */
#include "qelFinalPuzzleElements.h"

#include "qelBlockPuzzleElements.h"
#include "qelFinalBlockPuzzleGame.h"
#include "qelFinalPuzzle.h"
#include "qelFinalPuzzleNumbers.h"
#include "qelFinalPuzzleObject.h"
#include "qelFinalPuzzleScrollItemBox.h"
#include "qelFinalSilhouettePuzzle.h"
#include "qelFinalSilhouettePuzzleObject.h"
#include "qelParse.h"
#include "xmlAttributes.h"
#include "xuiButton.h"
#include "xuiSFX.h"
#include "xuiTexture.h"
#include "xuiXMLNodeCache.h"
#include "xuicmnXMLExtension.h"

std::span<const qelFinalPuzzleElements::Row> qelFinalPuzzleElements::rows() {
    using E = qelFinalPuzzleElements;
    static constexpr Row kRows[] = {
        {u"finalpuzzle", kKindFinalPuzzle, xuiCreateNode<qelFinalPuzzle>, kPhase, &E::parseFinalPuzzle, false},
        {u"finalblockpuzzlegame", kKindFinalBlockPuzzleGame, xuiCreateNode<qelFinalBlockPuzzleGame>, kPhase,
         &E::parseFinalBlockPuzzleGame, false},
        {u"finalpuzzleobject", kKindFinalPuzzleObject, xuiCreateNode<qelFinalPuzzleObject>, kPhase,
         &E::parseFinalPuzzleObject, false},
        {u"finalsilhouettepuzzle", kKindFinalSilhouettePuzzle, xuiCreateNode<qelFinalSilhouettePuzzle>, kPhase,
         &E::parseFinalPuzzle, false},
        {u"finalsilhouettepuzzleobject", kKindFinalSilhouettePuzzleObject,
         xuiCreateNode<qelFinalSilhouettePuzzleObject>, kPhase, &E::parseFinalSilhouettePuzzleObject, false},
        {u"finalpuzzlescrollitembox", kKindFinalPuzzleScrollItemBox, xuiCreateNode<qelFinalPuzzleScrollItemBox>, kPhase,
         &E::parseFinalPuzzleScrollItemBox, false},
    };
    // An element name entered twice stops the build here.
    static_assert(xuiElementTable<E>(kRows).namesUnique());
    return kRows;
}

const xuiElementTable<qelFinalPuzzleElements> &qelFinalPuzzleElements::elements() {
    // Built on the first call and shared by later ones; the rows it is made from are static too.
    static const xuiElementTable<qelFinalPuzzleElements> table{rows()};
    return table;
}

void qelFinalPuzzleElements::parseFinalPuzzle(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                              const xuiXMLNodeCache &cache) {
    // The position in this list is the sound's index, so the order must follow the constants of
    // qelFinalPuzzle: knightinslotsfx stands at 5, which is kKnightInSlotSound.
    static constexpr std::u16string_view kSounds[qelFinalPuzzle::kSoundCount] = {
        u"objectpickedsfx",  u"objectmissplacedsfx", u"dooropenclosesfx", u"dooropenrevealsfx",
        u"revealknightssfx", u"knightinslotsfx",     u"doorlightssfx",    u"completedsfx"};
    // The silhouette puzzle is a frame too, without the frame's kind.
    auto *puzzle = dynamic_cast<qelFinalPuzzle *>(node);
    for (int32_t sound = 0; sound < qelFinalPuzzle::kSoundCount; ++sound)
        puzzle->setSound(sound, xuicmnXMLExtension::readReferenceAs<xuiSFX>(attributes, kSounds[sound], cache));
}

void qelFinalPuzzleElements::parseFinalBlockPuzzleGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                       const xuiXMLNodeCache &cache) {
    // The block puzzle's reader does all the work, so an attribute added there is read for the
    // final game too.
    qelBlockPuzzleElements::readGame(*xuiCast<qelFinalBlockPuzzleGame>(node), attributes, cache);
}

// The behaviour flags come last, the last one set winning: draggable unless clickable.
void qelFinalPuzzleElements::parseFinalPuzzleObject(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                    const xuiXMLNodeCache &cache) {
    using Object = qelFinalPuzzleObject;
    using Readers = xuicmnXMLExtension;
    // Each name carries its look, so unlike the list of sounds this one may be reordered freely.
    static constexpr std::pair<std::u16string_view, int32_t> kLooks[] = {
        {u"texnorm", Object::kNormalLook}, {u"texover", Object::kOverLook}, {u"texdown", Object::kDownLook},
        {u"texalpha", Object::kAlphaLook}, {u"itemtex", Object::kItemLook}, {u"dragtex", Object::kDragLook}};
    auto *object = dynamic_cast<Object *>(node);
    Object::Authored &authored = object->authored();
    const auto readRect = [&](std::u16string_view x, std::u16string_view y, std::u16string_view w,
                              std::u16string_view h) {
        return xuiRect(Readers::readInt(attributes, x), Readers::readInt(attributes, y),
                       Readers::readInt(attributes, w), Readers::readInt(attributes, h));
    };
    // The looks have to be stored before the setImage() calls below, which take their texture from
    // them and would otherwise show nothing.
    for (const auto &[name, look] : kLooks)
        object->setLook(look, Readers::readReferenceAs<xuiTexture>(attributes, name, cache));
    object->setImage(Object::kNormalLook);
    object->setItem(qelParseBool(attributes.value(u"isitem")));
    // An item whose tray look has no texture ends up with none: setImage() does not fall back to
    // the normal look.
    if (object->isItem()) object->setImage(Object::kItemLook);
    authored.animatedDrag = qelParseBool(attributes.value(u"isanimdrag"));
    authored.jigsaw = qelParseBool(attributes.value(u"isjigsaw"));
    // The starting behaviour, which the flags at the end may replace.
    object->setDraggable(true);
    object->setState(Object::kDraggable);
    authored.placeable = qelParseBool(attributes.value(u"isplaceable"));
    authored.selectedSound = Readers::readReferenceAs<xuiSFX>(attributes, u"onselectedsfx", cache);
    object->setPlacedSound(Readers::readReferenceAs<xuiSFX>(attributes, u"onplacedsfx", cache));
    object->setPlaceImage(Readers::readReferenceAs<xuiImage>(attributes, u"placed", cache));
    object->setDisabled(qelParseBool(attributes.value(u"disabled")));
    // The same attribute is kept twice: as a number here and as its text further down.
    authored.value = Readers::readFloat(attributes, u"value");
    // Only stored: this reader does not move the object to the position.
    authored.position = {Readers::readInt(attributes, u"x"), Readers::readInt(attributes, u"y")};
    authored.dropRect = readRect(u"dx", u"dy", u"dw", u"dh");
    // If the width or height is zero or less, pickArea() falls back to the object's whole
    // rectangle.
    object->setHitRect(readRect(u"hx", u"hy", u"hw", u"hh"));
    authored.sizeValues = {Readers::readInt(attributes, u"fw"), Readers::readInt(attributes, u"fh")};
    // This texture replaces the one setImage() chose, while shownImage() still names the earlier
    // look. The frame count is worked out again because it belonged to the previous texture.
    if (attributes.has(u"tex")) {
        object->setTexture(Readers::readReferenceAs<xuiTexture>(attributes, u"tex", cache));
        object->updateFrameCount();
        object->invalidate();
    }
    authored.valueText = attributes.value(u"value");
    if (qelParseBool(attributes.value(u"isclickable"))) {
        object->setDraggable(false);
        object->setState(Object::kClickable);
    }
    // These two change the state alone, so isDraggable() stays true unless isclickable is set as
    // well. With isclickable and isbutton both set, the object ends as a button that cannot be
    // dragged.
    if (qelParseBool(attributes.value(u"isbutton"))) object->setState(Object::kButton);
    if (qelParseBool(attributes.value(u"isjoystick"))) object->setState(Object::kJoystick);
}

void qelFinalPuzzleElements::parseFinalSilhouettePuzzleObject(xuiNode *parent, xuiNode *node,
                                                              const xmlAttributes &attributes,
                                                              const xuiXMLNodeCache &cache) {
    // The shared reader casts the node to qelFinalPuzzleObject and uses the result unchecked, so
    // the silhouette object's class must stay derived from it.
    parseFinalPuzzleObject(parent, node, attributes, cache);
    xuiCast<qelFinalSilhouettePuzzleObject>(node)->setItemParts(attributes.value(u"itemparts"));
}

void qelFinalPuzzleElements::parseFinalPuzzleScrollItemBox(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                           const xuiXMLNodeCache &cache) {
    // The position is the index given to setArrow(). The tray's updateArrows() skips a null arrow
    // and gives the others one common state.
    static constexpr std::u16string_view kArrows[] = {u"arrowup", u"arrowdown", u"arrowleft", u"arrowright"};
    auto *tray = xuiCast<qelFinalPuzzleScrollItemBox>(node);
    for (int index = 0; index < 4; ++index)
        tray->setArrow(index, xuiCast<xuiButton>(xuicmnXMLExtension::readReference(attributes, kArrows[index], cache,
                                                                                   kKindAllButton)));
}
