// The area of the screen's dirty region as sorted, disjoint column spans per screen row, with a
// mask of 32 x 32 tiles that tells at once where nothing is dirty. Adding a rectangle costs its
// height; the area inside a rectangle comes out as a disjoint cover in which each piece runs down
// as far as its columns stay one span.
#pragma once
#include <array>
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
    static constexpr int kTileColumns = 1024 >> kTileShift;
    static constexpr int kTileRows = 768 >> kTileShift;
    static constexpr int kScreenRows = xuiRectList::kScreenBounds.h;
    // Columns of 16 pixels, in which row changes are marked and spans found.
    static constexpr int kStripShift = 4;
    static constexpr int kStrips = 1024 >> kStripShift;
    struct Span {
        int32_t begin, end;
        bool operator==(const Span &) const = default;
    };
    using Row = std::vector<Span>;
    // A span still growing downwards, from its top row.
    struct Piece {
        Span span;
        int32_t top;
    };
    static void addSpan(Row &row, Span span);
    // Row y's first span in each strip (the first that ends after the strip's left edge).
    const uint16_t *startsOf(int32_t y) const;
    // Whether row y's coverage of strip sx is the same as the row above's.
    bool sameAsAbove(int32_t y, int sx) const;
    // Unmarks the rows whose coverage of a strip turns out the same as the row above's (an edge
    // of a rectangle added where the area was dirty already).
    void dropFalseChanges() const;
    // The spans of row y inside columns begin to end.
    void clipRow(int32_t y, int32_t begin, int32_t end, Row &out) const;
    bool anyTile(const xuiRect &rect) const;
    // The first row after y and before bottom where the coverage of strips sx0 to sx1 may
    // differ from the row above; bottom when there is none.
    int32_t nextChange(int sx0, int sx1, int32_t y, int32_t bottom) const;

    std::vector<Row> m_rows;
    // Per row and strip, the first span that ends after the strip's left edge, found again
    // when the row has changed.
    mutable std::vector<uint16_t> m_starts;
    mutable std::vector<bool> m_startsKnown;
    // Scratch rows of coverIn.
    mutable Row m_row;
    mutable std::vector<Piece> m_open, m_next;
    std::bitset<kTileColumns * kTileRows> m_tiles;
    // Per strip, a bit for every row whose coverage may differ from the row above; exact once
    // the false ones have been dropped.
    mutable std::array<std::array<uint64_t, (kScreenRows + 63) / 64>, kStrips> m_changes{};
    mutable bool m_changesExact = true;
};
