// The attributes that the falling-tile games' elements share: a board's grid, origin and cell
// textures, a tile's place, an item type's pictures, frames and offset. Each game's element
// readers call these for their own nodes.
#pragma once

class qelFallingBoard;
class qelFallingItemType;
class qelFallingTile;
class xmlAttributes;
class xuiXMLNodeCache;

namespace qelFallingElements {

// "rows", "cols", "tilex", "tiley", "normal", "cleared", "clearedover".
void readBoard(qelFallingBoard &board, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
// "row", "col".
void readTile(qelFallingTile &tile, const xmlAttributes &attributes);
// "statictex", "animatedtex", "framew", "frameh", "framedur", "ox", "oy".
void readItemType(qelFallingItemType &type, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);

}  // namespace qelFallingElements
