// A tile puzzle's cells on the screen, read from its level's board and the screen that shows the
// location's picture; what a captured frame shows in them; and scripts that win the puzzle
// whatever its deal. The game deals at random and a tile locked at home refuses clicks, so each
// script tries every exchange or turn in an order that leaves no tile behind.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "GeneratorRun.h"
#include "RouteScript.h"
#include "ScreenRect.h"

class TileGrid {
public:
    // The boards of the swap puzzle ("levels/tileswap1.tgl"), the rotation puzzle
    // ("levels/tilerot1.trg") and the swap-and-rotate puzzle ("levels/tileswaprot1.tsr"), over
    // the location's picture ("souk").
    static TileGrid swapBoard(const std::string &level, const std::string &location);
    static TileGrid rotationBoard(const std::string &level, const std::string &location);
    static TileGrid swapAndRotateBoard(const std::string &level, const std::string &location);

    int cells() const { return m_rows * m_columns; }
    ScreenRect cell(int index) const;
    // Whether the frame shows the picture's own pixels over the middle of the cell: its tile is
    // home and upright.
    bool showsHome(const RgbaPixels &frame, int index) const;
    int cellsHome(const RgbaPixels &frame) const;

    // A click on a cell (or, for the swap-and-rotate puzzle's turns, the wheel over it), and the
    // frames it waits for the glide or the turn it may start.
    struct Move {
        int cell;
        bool wheel;
        int frames;
    };
    // The moves from the script's last wait on (the first `count` of them); the last wait is
    // then the frame after the last move.
    void write(RouteScript &route, const std::vector<Move> &moves, size_t count = SIZE_MAX) const;

    // The swap puzzle: each cell in turn looks for its tile in every later cell by an exchange
    // that it undoes. Its own tile locks it, so the undo is refused; an exchange that sends the
    // other tile home is kept. A locked cell ignores its clicks, so a stray selection only ever
    // pairs the cell being filled with another.
    std::vector<Move> swapEverywhere() const;
    // The rotation puzzle, where a row or a column locks once all its tiles stand upright: each
    // column but the last goes through every combination of its tiles' quarter turns, one click
    // at a time, so it locks; then every row but for its last tile is locked, and three turns
    // lock each tile of the last column.
    std::vector<Move> turnEveryColumn() const;
    // The rotation puzzle when its deal is known (TileRotationDeal): each cell clicked as often
    // as its tile needs to stand upright.
    std::vector<Move> turnEachUpright(const std::vector<int> &leftClicks) const;
    // The swap-and-rotate puzzle, where a tile locks home and upright: each cell in turn tries
    // its tile's turns, then each later cell's tile in its place with every turn, the exchange
    // undone. A turn drops any selection, so a refused exchange leaves none behind.
    std::vector<Move> swapAndTurnEverywhere() const;

private:
    TileGrid(const std::string &level, const std::string &board, const std::string &location);

    void grayTurns(std::vector<Move> &moves, int column, int rows) const;

    int m_rows = 0, m_columns = 0;
    ScreenRect m_grid;  // the first cell's corner, and a cell's size
    RgbaPixels m_picture;
    int m_pictureX = 0, m_pictureY = 0;
};
