/*
 * Collects dirty rectangles as one bit per screen pixel and gives back the covered part of an area
 * as disjoint rectangles. The bits lie in columns 64 pixels wide, one word per row, and beside
 * them each column keeps a mark for every row that differs from the row above. add maintains both,
 * together with a coarse tile map and the touched bounds; coverIn uses the tiles to give up early
 * and the marks to read only rows where a rectangle can begin or end. clear wipes only what the
 * bounds say was touched.
 */
#include "xuiDirtyCover.h"

#include <algorithm>
#include <bit>

// Gives the bits of column c that fall in [begin, end), bit 0 being the leftmost pixel. For c = 1
// and the range 70 to 100 the column starts at 64, so bits 6 to 35 are set. A full column is
// handled apart because shifting a 64-bit word by 64 is undefined.
uint64_t xuiDirtyCover::columnMask(int c, int32_t begin, int32_t end) {
    const int32_t left = c * 64;
    const int32_t low = std::max(begin - left, 0), high = std::min(end - left, 64);
    if (high <= low) return 0;
    const uint64_t below = high == 64 ? ~uint64_t(0) : (uint64_t(1) << high) - 1;
    return below & (~uint64_t(0) << low);
}

void xuiDirtyCover::add(const xuiRect &rect) {
    if (rect.isEmpty()) return;
    if (m_bits.empty()) {
        m_bits.resize(size_t(kColumns) * kScreenRows);
        m_changes.resize(size_t(kColumns) * kRowWords);
    }
    // The rectangle must lie within the screen, as its rows and columns index the arrays
    // unchecked. The last column comes from right - 1: x = 60 with w = 4 ends at 64 and touches
    // column 0 only, with w = 10 it also touches column 1.
    const int32_t right = rect.x + rect.w, bottom = rect.y + rect.h;
    const int c0 = rect.x >> 6, c1 = (right - 1) >> 6;
    for (int c = c0; c <= c1; ++c) {
        const uint64_t mask = columnMask(c, rect.x, right);
        uint64_t *column = &m_bits[size_t(c) * kScreenRows];
        for (int32_t y = rect.y; y < bottom; ++y) column[y] |= mask;
        markChanges(c, rect.y, bottom);
    }
    m_top = std::min(m_top, rect.y);
    m_bottom = std::max(m_bottom, bottom);
    m_left = std::min(m_left, c0);
    m_right = std::max(m_right, c1 + 1);
    for (int ty = rect.y >> kTileShift; ty <= (bottom - 1) >> kTileShift; ++ty)
        for (int tx = rect.x >> kTileShift; tx <= (right - 1) >> kTileShift; ++tx)
            m_tiles.set(size_t(ty * kTileColumns + tx));
}

// Brings the row marks of one column up to date after add has set the bits of rows top to bottom -
// 1. For rows 10 to 14 it rechecks the marks already set on 11 to 14, then marks or unmarks 10 and
// 15 afresh. No new difference can arise between the inner rows, since all of them got the same
// mask.
void xuiDirtyCover::markChanges(int c, int32_t top, int32_t bottom) {
    const uint64_t *column = &m_bits[size_t(c) * kScreenRows];
    uint64_t *changes = &m_changes[size_t(c) * kRowWords];
    const auto mark = [&](int32_t y) {
        uint64_t &marks = changes[y >> 6];
        marks = (marks & ~(uint64_t(1) << (y & 63))) | uint64_t(column[y] != column[y - 1]) << (y & 63);
    };
    // Inside the rectangle a difference marked before may have gone; on its top and bottom
    // edges one may have come.
    for (size_t w = size_t(top + 1) >> 6; w <= size_t(bottom - 1) >> 6 && top + 1 < bottom; ++w) {
        uint64_t inside = changes[w];
        const int32_t from = int32_t(w * 64);
        if (from < top + 1) inside &= ~uint64_t(0) << (top + 1 - from);
        if (bottom - from < 64) inside &= (uint64_t(1) << (bottom - from)) - 1;
        for (; inside; inside &= inside - 1) mark(from + std::countr_zero(inside));
    }
    if (top > 0) mark(top);
    // Row bottom is outside the rectangle, but the row above it has just changed.
    if (bottom < kScreenRows) mark(bottom);
}

void xuiDirtyCover::clear() {
    if (isEmpty()) return;
    for (int c = m_left; c < m_right; ++c) {
        uint64_t *column = &m_bits[size_t(c) * kScreenRows];
        std::fill(column + m_top, column + m_bottom, 0);
        // All the marks of the column go, not just rows m_top to m_bottom - 1, because a mark can
        // also stand on row m_bottom.
        std::fill_n(&m_changes[size_t(c) * kRowWords], kRowWords, 0);
    }
    // The bounds are left inverted, so the min and max in add take the next rectangle's own edges.
    m_top = kScreenRows;
    m_bottom = 0;
    m_left = kColumns;
    m_right = 0;
    m_tiles.reset();
}

// A false answer proves the area clean; a true one only says that some rectangle touched a tile
// the area shares.
bool xuiDirtyCover::anyTile(const xuiRect &rect) const {
    for (int ty = rect.y >> kTileShift; ty <= (rect.y + rect.h - 1) >> kTileShift; ++ty)
        for (int tx = rect.x >> kTileShift; tx <= (rect.x + rect.w - 1) >> kTileShift; ++tx)
            if (m_tiles.test(size_t(ty * kTileColumns + tx))) return true;
    return false;
}

// The marks speak for whole columns, so a marked row may differ only outside the area; the masks
// leave those pixels out. y must be at least 1.
bool xuiDirtyCover::changesAt(int32_t y, int first, int last, const uint64_t *masks) const {
    for (int c = first; c <= last; ++c)
        if ((word(c, y) ^ word(c, y - 1)) & masks[c - first]) return true;
    return false;
}

// Lists the runs of dirty pixels of one row in m_row, from left to right, joined across columns.
// Dirty pixels 60 to 69 start a run in column 0 that reaches its last bit, stay open, and end in
// column 1 as the single span 60 to 70.
void xuiDirtyCover::readRow(int32_t y, int32_t begin, int32_t end, const uint64_t *masks) const {
    m_row.clear();
    // The left edge of a run of dirty pixels not yet ended, or -1.
    int32_t start = -1;
    const int first = begin >> 6;
    for (int c = first; c <= (end - 1) >> 6; ++c) {
        const uint64_t bits = word(c, y) & masks[c - first];
        const int32_t left = c * 64;
        for (int at = 0; at < 64;) {
            if (start < 0) {
                const uint64_t ones = bits >> at;
                if (!ones) break;
                at += std::countr_zero(ones);
                start = left + at;
            }
            const uint64_t zeros = ~bits >> at;
            if (!zeros) break;  // the run goes on into the next column
            at += std::countr_zero(zeros);
            m_row.push_back({start, left + at});
            start = -1;
        }
    }
    // Still open here means the run reaches the last bit of the last column, which is then also
    // the area's right edge.
    if (start >= 0) m_row.push_back({start, end});
}

xuiRectList xuiDirtyCover::coverIn(const xuiRect &rect) const {
    const xuiRect area = xuiRect::intersection(rect, xuiRectList::kScreenBounds);
    // The tile test also keeps a cover that never had a rectangle added from reading its still
    // unallocated arrays.
    if (area.isEmpty() || !anyTile(area)) return {};
    const int32_t right = area.x + area.w, bottom = area.y + area.h;
    const int c0 = area.x >> 6, c1 = (right - 1) >> 6;
    uint64_t masks[kColumns];
    for (int c = c0; c <= c1; ++c) masks[c - c0] = columnMask(c, area.x, right);
    // These lists are members reused between calls, so one cover cannot serve two calls at the
    // same time.
    std::vector<Piece> &open = m_open, &next = m_next;
    open.clear();
    m_pieces.clear();
    const auto flush = [&](const Piece &p, int32_t end) {
        m_pieces.push_back({p.span.begin, p.top, p.span.end - p.span.begin, end - p.top});
    };
    // Only the rows whose coverage differs from the row above can end or start a piece: the rows
    // where a word of the area's columns changes, checked inside the area's own columns.
    for (size_t w = size_t(area.y) >> 6; w <= size_t(bottom - 1) >> 6; ++w) {
        uint64_t changes = 0;
        for (int c = c0; c <= c1; ++c) changes |= m_changes[size_t(c) * kRowWords + w];
        const int32_t from = int32_t(w * 64);
        if (from < area.y) changes &= ~uint64_t(0) << (area.y - from);
        if (bottom - from < 64) changes &= (uint64_t(1) << (bottom - from)) - 1;
        // The area's first row is always read, whatever the row above it holds, since pieces have
        // to start there.
        if (from <= area.y) changes |= uint64_t(1) << (area.y - from);
        for (; changes; changes &= changes - 1) {
            const int32_t y = from + std::countr_zero(changes);
            if (y > area.y && !changesAt(y, c0, c1, masks)) continue;
            readRow(y, area.x, right, masks);
            next.clear();
            // Both lists run from left to right, so one pass matches them. A span equal to an open
            // one continues it with its old top; any other open piece ends at y. Rectangles (0, 0,
            // 10, 10) and (0, 5, 20, 10) thus come back as (0, 0, 10, 5) and (0, 5, 20, 10).
            size_t i = 0;
            for (const Span &s : m_row) {
                while (i < open.size() && open[i].span.begin < s.begin) flush(open[i++], y);
                if (i < open.size() && open[i].span == s)
                    next.push_back(open[i++]);
                else
                    next.push_back({s, y});
            }
            for (; i < open.size(); ++i) flush(open[i], y);
            open.swap(next);
        }
    }
    // No row below the area is read, so the pieces still open are ended at its bottom edge.
    for (const Piece &p : open) flush(p, bottom);
    xuiRectList cover;
    cover.reserve(m_pieces.size());
    for (const xuiRect &r : m_pieces) cover.append(r);
    return cover;
}
