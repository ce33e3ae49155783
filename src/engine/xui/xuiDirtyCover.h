// The area of the screen's dirty region as sorted, disjoint column spans per screen row, with a
// mask of 32 x 32 tiles that tells at once where nothing is dirty. Adding a rectangle costs its
// height; any disjoint cover of the area inside a rectangle comes out as bands of equal rows.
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
    // The dirty area inside rect as rectangles: rows with the same spans make one band, bands
    // from top to bottom, each left to right.
    xuiRectList coverIn(const xuiRect &rect) const;

private:
    static constexpr int kTileShift = 5;
    static constexpr int kTileColumns = 1024 >> kTileShift;
    static constexpr int kTileRows = 768 >> kTileShift;
    struct Span {
        int32_t begin, end;
        bool operator==(const Span &) const = default;
    };
    using Row = std::vector<Span>;
    static void addSpan(Row &row, Span span);
    static void clipRow(const Row &row, int32_t begin, int32_t end, Row &out);
    bool anyTile(const xuiRect &rect) const;
    // Finds again, for every row, the next row below whose spans differ.
    void compareRows() const;

    std::vector<Row> m_rows;
    mutable std::vector<int32_t> m_nextChange;
    mutable bool m_compared = false;
    // Scratch rows of coverIn.
    mutable Row m_band, m_row;
    std::bitset<kTileColumns * kTileRows> m_tiles;
};
