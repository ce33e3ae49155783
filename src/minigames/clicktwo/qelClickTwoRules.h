// The rules of click two as plain functions over the board's cells: the group of touching equal
// items that a click removes, found by a four-neighbour flood fill, and whether any group is
// left.
#pragma once
#include <vector>

#include "qelFallingGrid.h"

namespace qelClickTwoRules {

// The group of the item at the cell: every cell joined to it through left, right, upper and
// lower neighbours that hold the same type number, holes breaking it. In the order the fill
// meets them (it tries left, down, right, up), the cell itself last. Empty when the cell holds
// no item or no neighbour joins it: a lone item is no group.
std::vector<qelFallingGrid::Cell> group(const qelFallingGrid &grid, qelFallingGrid::Cell cell);
// Some cell has a group.
bool hasMove(const qelFallingGrid &grid);

}  // namespace qelClickTwoRules
