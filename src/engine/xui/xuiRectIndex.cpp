/*
 * Files list positions under the screen cells a rectangle covers and under its exact columns and
 * rows, then gathers them for lookups. The results are only candidates, which the caller still has
 * to test against the real rectangles. The removed flags must cover every position inserted.
 */
#include "xuiRectIndex.h"

#include <algorithm>

xuiRectIndex::Span xuiRectIndex::span(int64_t start, int64_t end, int count) {
    // The end is exclusive: 30 to 70 covers cells 0 to 2, as 69 >> 5 is 2. Negative values shift
    // to negative cells and are clamped to 0.
    const auto cell = [count](int64_t v) { return int(std::clamp<int64_t>(v >> kShift, 0, count - 1)); };
    return {cell(start), cell(end - 1)};
}

void xuiRectIndex::insert(uint32_t position, const xuiRect &rect) {
    const Span cols = span(rect.x, rect.right(), kColumns), rows = span(rect.y, rect.bottom(), kRows);
    for (int row = rows.first; row <= rows.last; ++row)
        for (int col = cols.first; col <= cols.last; ++col) m_cells[size_t(row * kColumns + col)].push_back(position);
    m_columns[key(rect.x, rect.w)].push_back(position);
    m_rows[key(rect.y, rect.h)].push_back(position);
}

void xuiRectIndex::take(std::vector<uint32_t> &positions, const std::vector<bool> &removed,
                        std::vector<uint32_t> &out) {
    // Erasing from the stored list itself means a removed position is met once per list, not on
    // every lookup.
    positions.erase(std::remove_if(positions.begin(), positions.end(), [&](uint32_t p) { return removed[p]; }),
                    positions.end());
    out.insert(out.end(), positions.begin(), positions.end());
}

void xuiRectIndex::sortUnique(std::vector<uint32_t> &out) {
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

void xuiRectIndex::collect(const xuiRect &area, const std::vector<bool> &removed, std::vector<uint32_t> &out) {
    out.clear();
    if (area.isEmpty()) return;
    const Span cols = span(area.x, area.right(), kColumns), rows = span(area.y, area.bottom(), kRows);
    for (int row = rows.first; row <= rows.last; ++row)
        for (int col = cols.first; col <= cols.last; ++col) take(m_cells[size_t(row * kColumns + col)], removed, out);
    // One cell holds its positions once and in increasing order, so only several cells need
    // sorting.
    if (cols.first != cols.last || rows.first != rows.last) sortUnique(out);
}

void xuiRectIndex::collectMergeCandidates(const xuiRect &n, const std::vector<bool> &removed,
                                          std::vector<uint32_t> &out) {
    out.clear();
    // A rectangle that contains n contains its first pixel.
    const Span col = span(n.x, int64_t(n.x) + 1, kColumns), row = span(n.y, int64_t(n.y) + 1, kRows);
    take(m_cells[size_t(row.first * kColumns + col.first)], removed, out);
    // find, not operator[], keeps lookups from creating empty entries.
    if (auto it = m_columns.find(key(n.x, n.w)); it != m_columns.end()) take(it->second, removed, out);
    if (auto it = m_rows.find(key(n.y, n.h)); it != m_rows.end()) take(it->second, removed, out);
    sortUnique(out);
}
