/*
 * Tests set identity by pointer; suits add equal values on top of that test.
 */
#include "qelMahjongTileSet.h"

#include "qelMahjongTile.h"

bool qelMahjongTileSet::match(const qelMahjongTile *a, const qelMahjongTile *b) const {
    return a && b && a->face.set == this && b->face.set == this;
}

bool SuitTileSet::match(const qelMahjongTile *a, const qelMahjongTile *b) const {
    return qelMahjongTileSet::match(a, b) && a->face.value == b->face.value;
}

bool FlowerAndSeasonTileSet::match(const qelMahjongTile *a, const qelMahjongTile *b) const {
    // Calls the root test directly, since the inherited suit rule would demand equal values.
    return qelMahjongTileSet::match(a, b);
}
