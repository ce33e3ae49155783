/*
 * Judges whether a level's board can be played by handing first() one text per check, in a fixed
 * order.
 */
#include "qelTileRotGameObjects.h"

#include "qelTileLevelCheck.h"
#include "qelTileNumbers.h"

bool qelTileRotGameObjects::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindTileRotGameObjects, kKindContainer, kKindControl});
}

std::u16string qelTileRotGameObjects::problem() const {
    using namespace qelTileLevelCheck;
    auto *board = const_cast<qelTileRotGameObjects *>(this);
    xuiNode *frames = childCount() > 0 ? childAt(0) : nullptr;
    // Kept for the last entry too: the whole list is built before first() runs, so rows * columns
    // is used there only once the grid has been accepted.
    const std::u16string size = grid(rows, columns);
    return first({size, qelTileLevelCheck::tileSize(tileSize.x, tileSize.y),
                  mask ? std::u16string() : u"the board has no mask", required(frames, {{u"tile_select", kKindImage}}),
                  required(board, {{u"objects", kKindContainer}}),
                  size.empty() ? decorations(board, rows * columns) : std::u16string()});
}
