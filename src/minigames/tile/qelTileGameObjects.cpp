/*
 * Judges whether a level's board can be played, by passing its grid, frames and containers through
 * the shared level checks and answering the first complaint.
 */
#include "qelTileGameObjects.h"

#include "qelTileLevelCheck.h"
#include "qelTileNumbers.h"

bool qelTileGameObjects::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindTileGameObjects, kKindContainer, kKindControl});
}

std::u16string qelTileGameObjects::problem() const {
    using namespace qelTileLevelCheck;
    auto *board = const_cast<qelTileGameObjects *>(this);
    xuiNode *frames = childCount() > 0 ? childAt(0) : nullptr;
    const std::u16string size = grid(m_rows, m_columns);
    // Overlays and shadows are counted only against a grid that passed, since a refused one gives
    // no usable tile count.
    return first({size, required(frames, {{u"tile_select", kKindImage}, {u"tile_selected", kKindImage}}),
                  required(board, {{u"objects", kKindContainer}}),
                  size.empty() ? decorations(board, m_rows * m_columns) : std::u16string()});
}
