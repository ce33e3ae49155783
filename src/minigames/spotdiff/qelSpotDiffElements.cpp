/*
 * Ties the element names of the documents to the functions that create their nodes and to the
 * readers that fill them. rows lists the ties and elements wraps them in one shared table. The
 * readers copy attributes into the game or object node and resolve ids to other nodes through the
 * cache.
 */
#include "qelSpotDiffElements.h"

#include "qelScoreInterface.h"
#include "qelSpotDiffGame.h"
#include "qelSpotDiffNumbers.h"
#include "qelSpotDiffObject.h"
#include "qelSpotDiffObjects.h"
#include "xmlAttributes.h"
#include "xuiSFX.h"
#include "xuicmnXMLExtension.h"

namespace {
using Readers = xuicmnXMLExtension;
}  // namespace

std::span<const qelSpotDiffElements::Row> qelSpotDiffElements::rows() {
    using E = qelSpotDiffElements;
    // Static storage keeps the rows alive behind the returned span. The board's row has no reader.
    static constexpr Row kRows[] = {
        {u"spotdiffgame", kKindSpotDiffGame, xuiCreateNode<qelSpotDiffGame>, kPhase, &E::parseSpotDiffGame, false},
        {u"spotdiffobject", kKindSpotDiffObject, xuiCreateNode<qelSpotDiffObject>, kPhase, &E::parseSpotDiffObject,
         false},
        {u"spotdiffobjects", kKindSpotDiffObjects, xuiCreateNode<qelSpotDiffObjects>, kPhase, nullptr, false},
    };
    // Two rows of the same name stop the build.
    static_assert(xuiElementTable<E>(kRows).namesUnique());
    return kRows;
}

const xuiElementTable<qelSpotDiffElements> &qelSpotDiffElements::elements() {
    static const xuiElementTable<qelSpotDiffElements> table{rows()};
    return table;
}

void qelSpotDiffElements::parseSpotDiffGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                            const xuiXMLNodeCache &cache) {
    // The cast is used unchecked: the row that names this reader also creates the node, as a
    // qelSpotDiffGame.
    qelSpotDiffGame *game = xuiCast<qelSpotDiffGame>(node);
    game->setSounds(Readers::readReferenceAs<xuiSFX>(attributes, u"foundsfx", cache),
                    Readers::readReferenceAs<xuiSFX>(attributes, u"notfoundsfx", cache),
                    Readers::readReferenceAs<xuiSFX>(attributes, u"doorsfx", cache));
    game->setClock(Readers::readReference(attributes, u"clock", cache, kKindClock));
    // The score keeper is reached by its interface, so a node without it gives null; the game
    // tests m_score before each use.
    game->setScoreKeeper(
        dynamic_cast<qelScoreInterface *>(Readers::readReference(attributes, u"scorekeeper", cache, kKindScore)));
    game->setSideWidth(Readers::readInt(attributes, u"sidewidth"));
    game->setRightX(Readers::readInt(attributes, u"rightx"));
    game->setPlayArea({Readers::readInt(attributes, u"px"), Readers::readInt(attributes, u"py"),
                       Readers::readInt(attributes, u"pw"), Readers::readInt(attributes, u"ph")});
}

void qelSpotDiffElements::parseSpotDiffObject(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                              const xuiXMLNodeCache &) {
    qelSpotDiffObject *object = xuiCast<qelSpotDiffObject>(node);
    // Any value other than "right" means the left picture.
    object->setSide(attributes.value(u"side") == u"right" ? qelSpotDiffObject::kRight : qelSpotDiffObject::kLeft);
    object->setFrameOrigin(Readers::readInt(attributes, u"ox"), Readers::readInt(attributes, u"oy"));
    object->invalidate();
}
