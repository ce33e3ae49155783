/*
 * Decides whether a level's board can be played: each check yields a text, empty when it is met,
 * and first() receives them in order.
 */
#include "qelTileSwapAndRotateGameObjects.h"

#include "qelTileLevelCheck.h"
#include "qelTileNumbers.h"

bool qelTileSwapAndRotateGameObjects::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindTileSwapAndRotateGameObjects, kKindContainer, kKindControl});
}

std::u16string qelTileSwapAndRotateGameObjects::problem() const {
    using namespace qelTileLevelCheck;
    // The node helpers are given a non-const board, while problem() itself stays callable on a
    // const one.
    auto *board = const_cast<qelTileSwapAndRotateGameObjects *>(this);
    // Also guards the decoration check, whose limit of rows * columns (12 on a 3 by 4 board)
    // counts only for an accepted grid.
    const std::u16string size = grid(rows, columns);
    return first({size, qelTileLevelCheck::tileSize(tileSize.x, tileSize.y),
                  mask ? std::u16string() : u"the board has no mask",
                  required(board, {{u"tile_select", kKindImage},
                                   {u"tile_selected", kKindImage},
                                   {u"swapcontainer", kKindContainer},
                                   {u"objects", kKindContainer},
                                   {u"overlays", kKindContainer},
                                   {u"shadows", kKindContainer}}),
                  size.empty() ? decorations(board, rows * columns) : std::u16string()});
}
