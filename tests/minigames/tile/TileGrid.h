// A tile puzzle's cells on the screen, read from its level's board and the screen that shows the
// location's picture; what a captured frame shows in them; and scripts that win the puzzle
// whatever its deal. The game deals at random and a tile locked at home refuses clicks, so each
// script tries every exchange or turn in an order that leaves no tile behind.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrameChecks.h"
#include "GeneratorRun.h"
#include "RouteScript.h"
#include "ScreenRect.h"
#include "StageFiles.h"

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
    // Frames a click waits for the longest move it may start: a glide (0.45 s) or a turn (0.2 s).
    static constexpr int kGlideFrames = 18, kTurnFrames = 9;

    TileGrid(const std::string &level, const std::string &board, const std::string &location);

    static int number(const StageRow &row, const std::string &name);

    void grayTurns(std::vector<Move> &moves, int column, int rows) const;

    int m_rows = 0, m_columns = 0;
    ScreenRect m_grid;  // the first cell's corner, and a cell's size
    RgbaPixels m_picture;
    int m_pictureX = 0, m_pictureY = 0;
};

inline int TileGrid::number(const StageRow &row, const std::string &name) {
    const auto value = row.find(name);
    if (value == row.end()) throw std::invalid_argument("no " + name + " in a tile board");
    return std::stoi(value->second);
}

inline TileGrid::TileGrid(const std::string &level, const std::string &board, const std::string &location)
    : m_picture(loadPng(kStage + "art/minigame/minigame_" + location + ".png")) {
    const StageRow levelBoard = elementById(level, board), picture = elementById("envs.kqe", "minigame_" + location);
    if (levelBoard.empty() || picture.empty() || !m_picture.loaded())
        throw std::invalid_argument("no tile board " + board + " in " + level);
    m_rows = number(levelBoard, "rows");
    m_columns = number(levelBoard, "columns");
    m_pictureX = number(picture, "x");
    m_pictureY = number(picture, "y");
    m_grid = {m_pictureX, m_pictureY, m_picture.width / m_columns, m_picture.height / m_rows};
}

inline TileGrid TileGrid::swapBoard(const std::string &level, const std::string &location) {
    return TileGrid(level, "tilegameboard", location);
}

inline TileGrid TileGrid::rotationBoard(const std::string &level, const std::string &location) {
    TileGrid grid(level, "tilerotgameboard", location);
    const StageRow board = elementById(level, "tilerotgameboard");
    grid.m_grid = {grid.m_pictureX + number(board, "tilex"), grid.m_pictureY + number(board, "tiley"),
                   number(board, "blockw"), number(board, "blockh")};
    return grid;
}

inline TileGrid TileGrid::swapAndRotateBoard(const std::string &level, const std::string &location) {
    TileGrid grid(level, "tileswapandrotategameboard", location);
    const StageRow board = elementById(level, "tileswapandrotategameboard");
    const StageRow screen = elementById("envs.kqe", "tileswapandrotategame");
    grid.m_grid = {number(screen, "originx"), number(screen, "originy"), number(board, "tilew"),
                   number(board, "tileh")};
    return grid;
}

inline ScreenRect TileGrid::cell(int index) const {
    return {m_grid.x + index % m_columns * m_grid.w, m_grid.y + index / m_columns * m_grid.h, m_grid.w, m_grid.h};
}

inline bool TileGrid::showsHome(const RgbaPixels &frame, int index) const {
    const ScreenRect at = cell(index);
    for (int sy = 3; sy <= 5; ++sy)
        for (int sx = 3; sx <= 5; ++sx) {
            const int x = at.x + at.w * sx / 8, y = at.y + at.h * sy / 8;
            if (!near(frame.at(x, y), m_picture.at(x - m_pictureX, y - m_pictureY), 12)) return false;
        }
    return true;
}

inline int TileGrid::cellsHome(const RgbaPixels &frame) const {
    int home = 0;
    for (int index = 0; index < cells(); ++index) home += showsHome(frame, index);
    return home;
}

inline void TileGrid::write(RouteScript &route, const std::vector<Move> &moves, size_t count) const {
    for (size_t i = 0; i < moves.size() && i < count; ++i) {
        const ScreenRect at = cell(moves[i].cell);
        if (moves[i].wheel)
            route.move(at.centreX(), at.centreY()).wheelUp();
        else
            route.click(at);
        route.after(moves[i].frames);
    }
}

inline std::vector<TileGrid::Move> TileGrid::swapEverywhere() const {
    std::vector<Move> moves;
    for (int home = 0; home + 1 < cells(); ++home)
        for (int other = home + 1; other < cells(); ++other)
            for (int undo = 0; undo < 2; ++undo) {
                moves.push_back({home, false, kGlideFrames});
                moves.push_back({other, false, kGlideFrames});
            }
    return moves;
}

// A modular Gray code over the column's first `rows` tiles: every combination of their quarter
// turns, each step one turn of one tile.
inline void TileGrid::grayTurns(std::vector<Move> &moves, int column, int rows) const {
    if (rows == 0) return;
    for (int step = 0; step < 4; ++step) {
        grayTurns(moves, column, rows - 1);
        if (step < 3) moves.push_back({(rows - 1) * m_columns + column, false, kTurnFrames});
    }
}

inline std::vector<TileGrid::Move> TileGrid::turnEveryColumn() const {
    std::vector<Move> moves;
    for (int column = 0; column + 1 < m_columns; ++column) grayTurns(moves, column, m_rows);
    for (int row = 0; row < m_rows; ++row)
        for (int turn = 0; turn < 3; ++turn) moves.push_back({row * m_columns + m_columns - 1, false, kTurnFrames});
    return moves;
}

inline std::vector<TileGrid::Move> TileGrid::turnEachUpright(const std::vector<int> &leftClicks) const {
    std::vector<Move> moves;
    for (int cell = 0; cell < int(leftClicks.size()); ++cell)
        for (int click = 0; click < leftClicks[size_t(cell)]; ++click) moves.push_back({cell, false, kTurnFrames});
    return moves;
}

inline std::vector<TileGrid::Move> TileGrid::swapAndTurnEverywhere() const {
    std::vector<Move> moves;
    const auto turns = [&moves](int cell, int count) {
        for (int turn = 0; turn < count; ++turn) moves.push_back({cell, true, kTurnFrames});
    };
    for (int home = 0; home < cells(); ++home) {
        turns(home, 3);
        for (int other = home + 1; other < cells(); ++other) {
            for (int undo = 0; undo < 2; ++undo) {
                moves.push_back({home, false, kGlideFrames});
                moves.push_back({other, false, kGlideFrames});
                turns(home, undo == 0 ? 3 : 1);
            }
        }
    }
    return moves;
}
