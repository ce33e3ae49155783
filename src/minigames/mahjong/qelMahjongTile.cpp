/*
 * Lets the first tile's set judge a pair, after ruling out null tiles and missing sets.
 */
#include "qelMahjongTile.h"

#include "qelMahjongTileSet.h"

bool qelMahjongTile::matches(const qelMahjongTile *a, const qelMahjongTile *b) {
    return a && b && a->face.set && b->face.set && a->face.set->match(a, b);
}
