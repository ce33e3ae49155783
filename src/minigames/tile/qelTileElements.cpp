#include "qelTileElements.h"

#include <algorithm>
#include <cstdint>

#include "qelScoreInterface.h"
#include "qelTileGame.h"
#include "qelTileGameObject.h"
#include "qelTileGameObjects.h"
#include "xmlAttributes.h"
#include "xuiSFX.h"
#include "xuiXMLNodeCache.h"
#include "xuicmnXMLExtension.h"

namespace {

using Readers = xuicmnXMLExtension;

int32_t readInt(const xmlAttributes &attributes, std::u16string_view name) {
    return Readers::readInt(attributes, name);
}

xuiPoint readPoint(const xmlAttributes &attributes, std::u16string_view x, std::u16string_view y) {
    return {readInt(attributes, x), readInt(attributes, y)};
}

xuiSFX *readSound(const xmlAttributes &attributes, std::u16string_view name, const xuiXMLNodeCache &cache) {
    return Readers::readReferenceAs<xuiSFX>(attributes, name, cache);
}

qelScoreInterface *readScore(const xmlAttributes &attributes, const xuiXMLNodeCache &cache) {
    return dynamic_cast<qelScoreInterface *>(Readers::readReference(attributes, u"scorekeeper", cache, kKindScore));
}

xuiNode *readClock(const xmlAttributes &attributes, const xuiXMLNodeCache &cache) {
    return Readers::readReference(attributes, u"clock", cache, kKindClock);
}

}  // namespace

std::span<const qelTileElements::Row> qelTileElements::rows() {
    using E = qelTileElements;
    static constexpr Row kRows[] = {
        {u"tilegame", kKindTileGame, xuiCreateNode<qelTileGame>, kPhase, &E::parseTileGame, false},
        {u"tilegameobject", kKindTileGameObject, xuiCreateNode<qelTileGameObject>, kPhase, &E::parseTileGameObject,
         false},
        {u"tilegameobjects", kKindTileGameObjects, xuiCreateNode<qelTileGameObjects>, kPhase, &E::parseTileGameObjects,
         false},
    };
    static_assert(xuiElementTable<E>(kRows).namesUnique());
    return kRows;
}

const xuiElementTable<qelTileElements> &qelTileElements::elements() {
    static const xuiElementTable<qelTileElements> table{rows()};
    return table;
}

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
    board->setGrid(readInt(attributes, u"rows"), readInt(attributes, u"columns"));
    board->setFrameOffset(readPoint(attributes, u"ox", u"oy"));
}

void qelTileElements::parseTileGameObject(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                          const xuiXMLNodeCache &) {
    xuiCast<qelTileGameObject>(node)->setHomeCell(
        int32_t(std::max<int64_t>(readInt(attributes, u"id") - int64_t(1), INT32_MIN)));
}
