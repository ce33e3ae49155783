// The tile swap game's board read from a captured frame, and the clicks that put every tile
// home: a run that comes to the same board again (the game deals from its clock, which follows
// the frames in test runs) solves it by script.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "GeneratorRun.h"
#include "RouteScript.h"
#include "ScreenRect.h"
#include "StageFiles.h"

class TileSwapBoard {
public:
    // The board of a level ("levels/tileswap1.tgl": its rows and columns) over the location's
    // picture ("art/minigame/minigame_souk.png", which the game shows at (212, 120)).
    TileSwapBoard(const std::string &level, const std::string &location);

    // The tile (its home cell) that the frame shows in each cell, in row order: for each cell
    // the picture's tile nearest in colour.
    std::vector<int> tilesShown(const RgbaPixels &frame) const;
    // From the script's last wait on, a swap every `frames` frames: for each cell in turn whose
    // tile is not home, the cell and four frames later the cell that holds its tile. The last
    // wait is then the frame after the last swap.
    void putTilesHome(RouteScript &route, std::vector<int> tiles, int frames = 30) const;

    int cells() const { return m_rows * m_columns; }
    ScreenRect cell(int index) const;

private:
    // Where the tile games show their picture.
    static constexpr int kPictureX = 212, kPictureY = 120;
    // Sample points per side of a cell, away from its edges where the frames and shadows fall.
    static constexpr int kSamples = 8;

    int m_rows = 0, m_columns = 0;
    ScreenRect m_picture;
    RgbaPixels m_tiles;
};

inline TileSwapBoard::TileSwapBoard(const std::string &level, const std::string &location)
    : m_tiles(loadPng(kStage + "art/minigame/minigame_" + location + ".png")) {
    const StageRow board = elementById(level, "tilegameboard");
    if (board.empty() || !m_tiles.loaded()) throw std::invalid_argument("no tile board in " + level);
    m_rows = std::stoi(board.at("rows"));
    m_columns = std::stoi(board.at("columns"));
    m_picture = {kPictureX, kPictureY, m_tiles.width, m_tiles.height};
}

inline ScreenRect TileSwapBoard::cell(int index) const {
    const int w = m_picture.w / m_columns, h = m_picture.h / m_rows;
    return {m_picture.x + index % m_columns * w, m_picture.y + index / m_columns * h, w, h};
}

inline std::vector<int> TileSwapBoard::tilesShown(const RgbaPixels &frame) const {
    std::vector<int> tiles(size_t(cells()), -1);
    for (int shown = 0; shown < cells(); ++shown) {
        const ScreenRect at = cell(shown);
        long best = std::numeric_limits<long>::max();
        for (int tile = 0; tile < cells(); ++tile) {
            const ScreenRect home = cell(tile);
            long difference = 0;
            for (int sy = 1; sy <= kSamples; ++sy)
                for (int sx = 1; sx <= kSamples; ++sx) {
                    const int dx = at.w * sx / (kSamples + 1), dy = at.h * sy / (kSamples + 1);
                    const std::uint8_t *a = frame.at(at.x + dx, at.y + dy);
                    const std::uint8_t *b = m_tiles.at(home.x - m_picture.x + dx, home.y - m_picture.y + dy);
                    for (int i = 0; i < 3; ++i) difference += std::abs(int(a[i]) - int(b[i]));
                }
            if (difference < best) {
                best = difference;
                tiles[size_t(shown)] = tile;
            }
        }
    }
    return tiles;
}

inline void TileSwapBoard::putTilesHome(RouteScript &route, std::vector<int> tiles, int frames) const {
    for (int home = 0; home < int(tiles.size()); ++home) {
        if (tiles[size_t(home)] == home) continue;
        const auto holder = std::find(tiles.begin(), tiles.end(), home);
        if (holder == tiles.end()) continue;
        route.click(cell(home)).after(4).click(cell(int(holder - tiles.begin()))).after(frames);
        std::iter_swap(tiles.begin() + home, holder);
    }
}
