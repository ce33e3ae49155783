/*
 * Lookup tables for the pixel shift of a turned tile, and the division that finds its cell again.
 */
#include "qelTilePlacement.h"

#include <algorithm>
#include <cmath>

namespace {

// Converting a double outside the int32_t range is undefined, so the value is clamped first.
int32_t roundedUp(double value) { return int32_t(std::clamp(std::ceil(value), -2147483648.0, 2147483647.0)); }

}  // namespace

namespace qelTilePlacement {

std::optional<xuiPoint> rotationPuzzleOffset(bool square, float angle) {
    const bool upright = angle == 0.0f || angle == 360.0f;
    // Angles are compared exactly: 89.9 in the middle of a turn gives nothing.
    if (!upright && angle != 90.0f && angle != 180.0f && angle != 270.0f) return std::nullopt;
    if (upright) return xuiPoint{0, 0};
    if (!square) return xuiPoint{-1, -1};
    if (angle == 180.0f) return xuiPoint{-1, -1};
    if (angle == 270.0f) return xuiPoint{-1, 0};
    return xuiPoint{0, 0};
}

std::optional<xuiPoint> swapAndRotateOffset(float angle) {
    if (angle == 90.0f) return xuiPoint{0, -1};
    if (angle == 0.0f || angle == 180.0f || angle == 270.0f || angle == 360.0f) return xuiPoint{0, 0};
    return std::nullopt;
}

std::optional<Cell> cellRoundedUp(xuiPoint at, xuiPoint grid, int32_t tileW, int32_t tileH) {
    if (tileW <= 0 || tileH <= 0) return std::nullopt;
    // With tiles 100 high and the grid at 0, a tile one pixel above row 2 starts at 199; 1.99
    // rounds up to 2.
    return Cell{roundedUp((double(at.y) - grid.y) / tileH), roundedUp((double(at.x) - grid.x) / tileW)};
}

}  // namespace qelTilePlacement
