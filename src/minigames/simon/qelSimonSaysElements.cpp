/*
 * Ties the XML element names of simon says to node kinds, creators and attribute readers, and
 * passes the attributes on to the game, its pads and their root. The timing and round count go to
 * the game node, while the length of the first sequence belongs to the pads' root, so it can
 * differ from level to level. Sounds, textures and highlight images are resolved by reference
 * through the cache. The lookup table is built once, from constant rows.
 */
#include "qelSimonSaysElements.h"

#include "qelSimonSaysGame.h"
#include "qelSimonSaysGameObject.h"
#include "qelSimonSaysGameObjects.h"
#include "qelSimonSaysNumbers.h"
#include "xmlAttributes.h"
#include "xuiSFX.h"
#include "xuiTexture.h"
#include "xuiXMLNodeCache.h"
#include "xuicmnXMLExtension.h"

namespace {

using Readers = xuicmnXMLExtension;

}  // namespace

std::span<const qelSimonSaysElements::Row> qelSimonSaysElements::rows() {
    using E = qelSimonSaysElements;
    // The span handed out points into this array, so it must outlive the call. Each row's creator
    // and reader must belong to the same class, since the reader casts the node to that class.
    static constexpr Row kRows[] = {
        {u"simonsaysgame", kKindSimonSaysGame, xuiCreateNode<qelSimonSaysGame>, kPhase, &E::parseSimonSaysGame, false},
        {u"simonsaysgameobject", kKindSimonSaysGameObject, xuiCreateNode<qelSimonSaysGameObject>, kPhase,
         &E::parseSimonSaysGameObject, false},
        {u"simonsaysgameobjects", kKindSimonSaysGameObjects, xuiCreateNode<qelSimonSaysGameObjects>, kPhase,
         &E::parseSimonSaysGameObjects, false},
    };
    // A repeated element name fails the build here.
    static_assert(xuiElementTable<E>(kRows).namesUnique());
    return kRows;
}

const xuiElementTable<qelSimonSaysElements> &qelSimonSaysElements::elements() {
    // Built on the first call and shared by later ones.
    static const xuiElementTable<qelSimonSaysElements> table{rows()};
    return table;
}

void qelSimonSaysElements::parseSimonSaysGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                              const xuiXMLNodeCache &cache) {
    auto *game = xuiCast<qelSimonSaysGame>(node);
    // The order matters, as both arguments have the same type: first the sound for a lit or
    // pressed pad, then the one for the finished game.
    game->setSounds(Readers::readReferenceAs<xuiSFX>(attributes, u"simonsayssfx", cache),
                    Readers::readReferenceAs<xuiSFX>(attributes, u"completedsfx", cache));
    game->setClock(Readers::readReference(attributes, u"clock", cache, kKindClock));
    game->setScoreKeeper(Readers::readReference(attributes, u"scorekeeper", cache, kKindScore));
    // setTiming starts the create countdown at once, but the game steps it only while building, so
    // time spent before the start does not use it up.
    game->setTiming({.playDelay = Readers::readFloat(attributes, u"playdelaytime"),
                     .createDelay = Readers::readFloat(attributes, u"createdelaytime"),
                     .periodBetweenAnim = Readers::readFloat(attributes, u"periodbetweenanim"),
                     .animPeriod = Readers::readFloat(attributes, u"animperiod"),
                     .numRounds = Readers::readInt(attributes, u"numrounds")});
}

void qelSimonSaysElements::parseSimonSaysGameObjects(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                     const xuiXMLNodeCache &) {
    // Written straight into the root's field; the game copies it at each start and lengthens its
    // own copy, so the level's value stays unchanged.
    xuiCast<qelSimonSaysGameObjects>(node)->startingSequenceLength =
        Readers::readInt(attributes, u"startingsequencelength");
}

void qelSimonSaysElements::parseSimonSaysGameObject(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                    const xuiXMLNodeCache &cache) {
    auto *pad = xuiCast<qelSimonSaysGameObject>(node);
    pad->setSounds(Readers::readReferenceAs<xuiSFX>(attributes, u"sfxrollover", cache),
                   Readers::readReferenceAs<xuiSFX>(attributes, u"sfx", cache));
    // All three have the same type, so their order alone tells normal, hover and pushed apart.
    pad->setLooks(Readers::readReferenceAs<xuiTexture>(attributes, u"texnormal", cache),
                  Readers::readReferenceAs<xuiTexture>(attributes, u"texhover", cache),
                  Readers::readReferenceAs<xuiTexture>(attributes, u"texpushed", cache));
    pad->setHighlight(Readers::readReferenceAs<xuiImage>(attributes, u"highlight", cache));
    // Comes after setLooks, so that the pad takes its normal look with its textures already handed
    // over.
    pad->setLook(qelSimonSaysGameObject::kNormal);
}
