/*
 * Maps a tile puzzle's cells to screen rectangles, compares them with the location's picture, and
 * generates move lists that are later written into a route. The three factories share one
 * constructor and differ in where the grid's corner and cell size come from. Cells are numbered
 * row by row from 0, and the move generators, the frame checks and the script writer all rely on
 * that numbering.
 */
#include "TileGrid.h"

#include <stdexcept>

#include "FrameChecks.h"
#include "StageFiles.h"

namespace {

// Frames a click waits for the longest move it may start: a glide (0.45 s) or a turn (0.2 s).
constexpr int kGlideFrames = 18, kTurnFrames = 9;

int number(const StageRow &row, const std::string &name) {
    const auto value = row.find(name);
    if (value == row.end()) throw std::invalid_argument("no " + name + " in a tile board");
    return std::stoi(value->second);
}

}  // namespace

TileGrid::TileGrid(const std::string &level, const std::string &board, const std::string &location)
    : m_picture(loadPng(kStage + "art/minigame/minigame_" + location + ".png")) {
    // The picture is already loaded by the initialiser, so a missing board, screen element or
    // image is caught here before its size is divided into cells.
    const StageRow levelBoard = elementById(level, board), picture = elementById("envs.kqe", "minigame_" + location);
    if (levelBoard.empty() || picture.empty() || !m_picture.loaded())
        throw std::invalid_argument("no tile board " + board + " in " + level);
    m_rows = number(levelBoard, "rows");
    m_columns = number(levelBoard, "columns");
    m_pictureX = number(picture, "x");
    m_pictureY = number(picture, "y");
    // This even division of the picture suits the swap board; the other two factories overwrite it
    // with measures from their documents. Rows and columns must be set first, as they are the
    // divisors.
    m_grid = {m_pictureX, m_pictureY, m_picture.width / m_columns, m_picture.height / m_rows};
}

TileGrid TileGrid::swapBoard(const std::string &level, const std::string &location) {
    return TileGrid(level, "tilegameboard", location);
}

TileGrid TileGrid::rotationBoard(const std::string &level, const std::string &location) {
    TileGrid grid(level, "tilerotgameboard", location);
    const StageRow board = elementById(level, "tilerotgameboard");
    grid.m_grid = {grid.m_pictureX + number(board, "tilex"), grid.m_pictureY + number(board, "tiley"),
                   number(board, "blockw"), number(board, "blockh")};
    return grid;
}

TileGrid TileGrid::swapAndRotateBoard(const std::string &level, const std::string &location) {
    TileGrid grid(level, "tileswapandrotategameboard", location);
    const StageRow board = elementById(level, "tileswapandrotategameboard");
    const StageRow screen = elementById("envs.kqe", "tileswapandrotategame");
    grid.m_grid = {number(screen, "originx"), number(screen, "originy"), number(board, "tilew"),
                   number(board, "tileh")};
    return grid;
}

ScreenRect TileGrid::cell(int index) const {
    // With 3 columns, index 5 is column 2 (5 % 3) of row 1 (5 / 3), so its corner lies two widths
    // right and one height down.
    return {m_grid.x + index % m_columns * m_grid.w, m_grid.y + index / m_columns * m_grid.h, m_grid.w, m_grid.h};
}

bool TileGrid::showsHome(const RgbaPixels &frame, int index) const {
    const ScreenRect at = cell(index);
    for (int sy = 3; sy <= 5; ++sy)
        for (int sx = 3; sx <= 5; ++sx) {
            // Nine points between three and five eighths of the cell are compared: a cell 80 wide
            // is sampled at 30, 40 and 50. Subtracting the picture's corner turns the screen point
            // into one in the picture.
            const int x = at.x + at.w * sx / 8, y = at.y + at.h * sy / 8;
            if (!near(frame.at(x, y), m_picture.at(x - m_pictureX, y - m_pictureY), 12)) return false;
        }
    return true;
}

int TileGrid::cellsHome(const RgbaPixels &frame) const {
    int home = 0;
    for (int index = 0; index < cells(); ++index) home += showsHome(frame, index);
    return home;
}

void TileGrid::write(RouteScript &route, const std::vector<Move> &moves, size_t count) const {
    for (size_t i = 0; i < moves.size() && i < count; ++i) {
        const ScreenRect at = cell(moves[i].cell);
        // The wheel step carries no position, so the pointer has to be moved over the cell first.
        if (moves[i].wheel)
            route.move(at.centreX(), at.centreY()).wheelUp();
        else
            route.click(at);
        route.after(moves[i].frames);
    }
}

std::vector<TileGrid::Move> TileGrid::swapEverywhere() const {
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
void TileGrid::grayTurns(std::vector<Move> &moves, int column, int rows) const {
    if (rows == 0) return;
    for (int step = 0; step < 4; ++step) {
        // The shorter code runs four times with one turn of the next tile between runs, so one row
        // takes 3 moves, two rows 4 * 3 + 3 = 15 and three rows 63: one less than the number of
        // combinations. A run needn't start upright, because it visits every combination from
        // whatever state the last one left.
        grayTurns(moves, column, rows - 1);
        if (step < 3) moves.push_back({(rows - 1) * m_columns + column, false, kTurnFrames});
    }
}

std::vector<TileGrid::Move> TileGrid::turnEveryColumn() const {
    std::vector<Move> moves;
    for (int column = 0; column + 1 < m_columns; ++column) grayTurns(moves, column, m_rows);
    // This must follow the other columns, since the three turns per tile count on the rest of the
    // row being locked. With 3 columns the cells are 2, 5, 8 and so on.
    for (int row = 0; row < m_rows; ++row)
        for (int turn = 0; turn < 3; ++turn) moves.push_back({row * m_columns + m_columns - 1, false, kTurnFrames});
    return moves;
}

std::vector<TileGrid::Move> TileGrid::turnEachUpright(const std::vector<int> &leftClicks) const {
    std::vector<Move> moves;
    for (int cell = 0; cell < int(leftClicks.size()); ++cell)
        for (int click = 0; click < leftClicks[size_t(cell)]; ++click) moves.push_back({cell, false, kTurnFrames});
    return moves;
}

std::vector<TileGrid::Move> TileGrid::swapAndTurnEverywhere() const {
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
                // After the exchange, three turns show the new tile in its four orientations.
                // After the undo, a single turn is enough to drop a selection that a refused
                // exchange left. A pair thus takes 8 moves.
                turns(home, undo == 0 ? 3 : 1);
            }
        }
    }
    return moves;
}
