// Where a turned tile stands in its cell and which cell a tile stands in. The turning puzzles
// shift a tile by a pixel at some angles (the tables below); the swap-and-rotate puzzle's home
// test rounds up, which absorbs that pixel.
#pragma once
#include <cstdint>
#include <optional>

#include "xuiPoint.h"

namespace qelTilePlacement {

// The rotation puzzle: square tiles stand at the cell for 0, 360 and 90 degrees, one pixel up
// and left for 180 and one left for 270; other tiles one up and left for every quarter but
// upright. Nothing for angles that are no quarter turn (the tile stays where it is).
std::optional<xuiPoint> rotationPuzzleOffset(bool square, float angle);
// The swap-and-rotate puzzle: one pixel up at 90 degrees, at the cell for 0, 180, 270 and 360.
std::optional<xuiPoint> swapAndRotateOffset(float angle);

struct Cell {
    int32_t row;
    int32_t column;
};
// The swap-and-rotate puzzle's cell of a tile whose rectangle starts at `at`: each of
// (x - grid x) / tile width and (y - grid y) / tile height rounded up. Nothing for a tile size
// of 0 or below.
std::optional<Cell> cellRoundedUp(xuiPoint at, xuiPoint grid, int32_t tileW, int32_t tileH);

}  // namespace qelTilePlacement
