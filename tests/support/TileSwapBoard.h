// The tile swap game's board read from a captured frame, and the clicks that put every tile
// home: a run that comes to the same board again (the game deals from its clock, which follows
// the frames in test runs) solves it by script.
#pragma once
#include <string>
#include <vector>

#include "GeneratorRun.h"
#include "RouteScript.h"
#include "ScreenRect.h"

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
    int m_rows = 0, m_columns = 0;
    ScreenRect m_picture;
    RgbaPixels m_tiles;
};
