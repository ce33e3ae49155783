/*
 * Records drawn areas as one flag per tile and turns the flags back into pixel boxes. mark() only
 * sets flags, so overlapping boxes cost nothing extra later; take() scans the grid row by row,
 * extends boxes downwards where it can, and resets everything for the next round.
 */
#include "zebDamage.h"

zebDamage::zebDamage(int32_t w, int32_t h)
    : w_(w),
      h_(h),
      columns_((w + tile - 1) / tile),
      rows_((h + tile - 1) / tile),
      tiles_(size_t(columns_) * size_t(rows_), 0) {}

void zebDamage::mark(const zebBox &box) {
    zebBox area = box.intersect({0, 0, w_, h_});
    if (area.empty()) return;
    // Boxes are half open, so the last pixel is at y1 - 1: a y1 of 32 stays in tile row 0, while
    // 33 reaches row 1.
    for (int32_t row = area.y0 / tile; row <= (area.y1 - 1) / tile; ++row)
        for (int32_t column = area.x0 / tile; column <= (area.x1 - 1) / tile; ++column)
            tiles_[size_t(row) * size_t(columns_) + size_t(column)] = 1;
    any_ = true;
}

std::vector<zebBox> zebDamage::take() {
    std::vector<zebBox> boxes;
    if (!any_) return boxes;
    // Runs of the row above that may still grow downwards, as positions in boxes.
    std::vector<size_t> open, next;
    for (int32_t row = 0; row < rows_; ++row) {
        next.clear();
        const uint8_t *line = tiles_.data() + size_t(row) * size_t(columns_);
        for (int32_t column = 0; column < columns_;) {
            if (!line[column]) {
                ++column;
                continue;
            }
            int32_t end = column;
            while (end < columns_ && line[end]) ++end;
            // Tiles at the edge may stick out of the image: at a width of 100, four columns span
            // 128 pixels and the run is cut to 100.
            zebBox run{column * tile, row * tile, std::min(end * tile, w_), std::min((row + 1) * tile, h_)};
            size_t grown = boxes.size();
            for (size_t i : open)
                if (boxes[i].x0 == run.x0 && boxes[i].x1 == run.x1) grown = i;
            if (grown < boxes.size())
                boxes[grown].y1 = run.y1;
            else
                boxes.push_back(run);
            next.push_back(grown);
            column = end;
        }
        open.swap(next);
    }
    std::fill(tiles_.begin(), tiles_.end(), 0);
    any_ = false;
    return boxes;
}
