// The area of the screen's dirty region as a bitmap of pixels, kept in columns of 64 pixels
// (one 64-bit word per row and column, a column's rows next to each other), with a mask of
// 32 x 32 tiles that tells at once where nothing is dirty, and per column the rows whose word
// differs from the row above. Adding a rectangle costs its height times the columns it meets;
// the area inside a control's rectangle comes out as a disjoint cover in which each piece runs
// down as far as its columns stay one span, read only at the rows where something changes.
#pragma once
#include <bitset>
#include <cstdint>
#include <vector>
#include "xuiRectList.h"

class xuiDirtyCover {
public:
    // rect lies inside the screen.
    void add(const xuiRect &rect);
    void clear();
    bool isEmpty() const { return m_tiles.none(); }
    // The dirty area inside rect as disjoint rectangles: a span of columns that stays the same
    // over consecutive rows makes one rectangle, whatever the other spans of those rows do.
    // Rectangles come in the order they end, from top to bottom.
    xuiRectList coverIn(const xuiRect &rect) const;

private:
    static constexpr int kTileShift = 5;
    static constexpr int kTileColumns = xuiRectList::kScreenBounds.w >> kTileShift;
    static constexpr int kTileRows = xuiRectList::kScreenBounds.h >> kTileShift;
    static constexpr int kScreenRows = xuiRectList::kScreenBounds.h;
    static constexpr int kColumns = xuiRectList::kScreenBounds.w / 64;
    struct Span {
        int32_t begin, end;
        bool operator==(const Span &) const = default;
    };
    // A span still growing downwards, from its top row.
    struct Piece {
        Span span;
        int32_t top;
    };
    // The bits of the columns begin to end that fall in column c.
    static uint64_t columnMask(int c, int32_t begin, int32_t end);
    uint64_t word(int c, int32_t y) const { return m_bits[size_t(c) * kScreenRows + size_t(y)]; }
    // The spans of row y inside columns begin to end, in m_row; masks holds the bits of those
    // columns in each column from the first.
    void readRow(int32_t y, int32_t begin, int32_t end, const uint64_t *masks) const;
    bool anyTile(const xuiRect &rect) const;
    // Brings column c's change marks up to date after rows top to bottom - 1 took more bits.
    void markChanges(int c, int32_t top, int32_t bottom);
    // Whether row y inside the columns of masks (from column first to last) differs from the
    // row above.
    bool changesAt(int32_t y, int first, int last, const uint64_t *masks) const;
    static constexpr size_t kRowWords = (kScreenRows + 63) / 64;

    // Column-major: word(c, y) holds pixels 64 c to 64 c + 63 of row y, lowest bit leftmost.
    std::vector<uint64_t> m_bits;
    // Per column, a bit for every row y > 0 whose word differs from row y - 1's.
    std::vector<uint64_t> m_changes;
    // The rows and columns anything was added to since the last clear.
    int32_t m_top = kScreenRows, m_bottom = 0;
    int m_left = kColumns, m_right = 0;
    std::bitset<kTileColumns * kTileRows> m_tiles;
    // Scratch of coverIn.
    mutable std::vector<Span> m_row;
    mutable std::vector<Piece> m_open, m_next;
    mutable std::vector<xuiRect> m_pieces;
};
