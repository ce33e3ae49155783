/*
 * Ties the place game's XML element names to node kinds, creators and attribute readers, and fills
 * each new node from its attributes. The constant rows feed one lookup table, built when it is
 * first asked for. A reader gets the node its row's creator made, so its cast matches that row.
 * References to other nodes go through the cache, while plain numbers and words come straight from
 * the attributes.
 */
#include "qelPlaceGameElements.h"

#include "qelPlaceGame.h"
#include "qelPlaceGameNumbers.h"
#include "qelPlaceGameObject.h"
#include "qelPlaceGameObjects.h"
#include "qelScoreInterface.h"
#include "xmlAttributes.h"
#include "xuiSFX.h"
#include "xuicmnXMLExtension.h"

namespace {
using Readers = xuicmnXMLExtension;
}  // namespace

std::span<const qelPlaceGameElements::Row> qelPlaceGameElements::rows() {
    using E = qelPlaceGameElements;
    // Static storage is required, as the returned span points into this array after the call ends.
    // A null reader marks an element with no attributes of its own to read here.
    static constexpr Row kRows[] = {
        {u"placegame", kKindPlaceGame, xuiCreateNode<qelPlaceGame>, kPhase, &E::parsePlaceGame, false},
        {u"placegameobject", kKindPlaceGameObject, xuiCreateNode<qelPlaceGameObject>, kPhase, &E::parsePlaceGameObject,
         false},
        {u"placegameobjects", kKindPlaceGameObjects, xuiCreateNode<qelPlaceGameObjects>, kPhase, nullptr, false},
    };
    // Two rows with the same name stop the build instead of hiding one another at run time.
    static_assert(xuiElementTable<E>(kRows).namesUnique());
    return kRows;
}

const xuiElementTable<qelPlaceGameElements> &qelPlaceGameElements::elements() {
    static const xuiElementTable<qelPlaceGameElements> table{rows()};
    return table;
}

void qelPlaceGameElements::parsePlaceGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                          const xuiXMLNodeCache &cache) {
    qelPlaceGame *game = xuiCast<qelPlaceGame>(node);
    // A name's position is its sound slot: "pickupsfx" is slot 0, "doorsfx" slot 3. Reordering the
    // names would swap the sounds.
    static constexpr std::u16string_view kSounds[qelPlaceGame::kSoundCount] = {u"pickupsfx", u"placedsfx",
                                                                               u"missplacedsfx", u"doorsfx"};
    for (int32_t slot = 0; slot < qelPlaceGame::kSoundCount; ++slot)
        game->setSound(slot, Readers::readReferenceAs<xuiSFX>(attributes, kSounds[slot], cache));
    game->setClock(Readers::readReference(attributes, u"clock", cache, kKindClock));
    // The cast crosses from the node to its score interface and gives null when the node has none.
    game->setScoreKeeper(
        dynamic_cast<qelScoreInterface *>(Readers::readReference(attributes, u"scorekeeper", cache, kKindScore)));
    game->setTray({Readers::readInt(attributes, u"px"), Readers::readInt(attributes, u"py"),
                   Readers::readInt(attributes, u"pw"), Readers::readInt(attributes, u"ph")});
    game->setOffset(Readers::readInt(attributes, u"offset"));
}

void qelPlaceGameElements::parsePlaceGameObject(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                const xuiXMLNodeCache &) {
    qelPlaceGameObject *piece = xuiCast<qelPlaceGameObject>(node);
    const std::u16string side = attributes.value(u"side");
    // Other values, or none, leave the side as it was, which is left for a new piece.
    if (side == u"left") piece->setSide(qelPlaceGameObject::kLeft);
    if (side == u"right") piece->setSide(qelPlaceGameObject::kRight);
    piece->setFrameOrigin(Readers::readInt(attributes, u"ox"), Readers::readInt(attributes, u"oy"));
    piece->invalidate();
}
