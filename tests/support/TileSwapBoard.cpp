/*
 * Recognises which tile stands in each cell of a captured frame by comparing colours with the
 * location's picture, then scripts the swaps that sort them. The list it passes between the two
 * steps is indexed by cell and holds the tile's home cell, so a solved board reads 0, 1, 2 and so
 * on.
 */
#include "TileSwapBoard.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "StageFiles.h"

namespace {

// Where the tile games show their picture.
constexpr int kPictureX = 212, kPictureY = 120;
// Sample points per side of a cell, away from its edges where the frames and shadows fall.
constexpr int kSamples = 8;

}  // namespace

TileSwapBoard::TileSwapBoard(const std::string &level, const std::string &location)
    : m_tiles(loadPng(kStage + "art/minigame/minigame_" + location + ".png")) {
    const StageRow board = elementById(level, "tilegameboard");
    if (board.empty() || !m_tiles.loaded()) throw std::invalid_argument("no tile board in " + level);
    m_rows = std::stoi(board.at("rows"));
    m_columns = std::stoi(board.at("columns"));
    m_picture = {kPictureX, kPictureY, m_tiles.width, m_tiles.height};
}

ScreenRect TileSwapBoard::cell(int index) const {
    const int w = m_picture.w / m_columns, h = m_picture.h / m_rows;
    return {m_picture.x + index % m_columns * w, m_picture.y + index / m_columns * h, w, h};
}

std::vector<int> TileSwapBoard::tilesShown(const RgbaPixels &frame) const {
    std::vector<int> tiles(size_t(cells()), -1);
    for (int shown = 0; shown < cells(); ++shown) {
        const ScreenRect at = cell(shown);
        long best = std::numeric_limits<long>::max();
        for (int tile = 0; tile < cells(); ++tile) {
            const ScreenRect home = cell(tile);
            long difference = 0;
            for (int sy = 1; sy <= kSamples; ++sy)
                for (int sx = 1; sx <= kSamples; ++sx) {
                    // Dividing by one more than the sample count keeps the points off both edges:
                    // a cell 90 wide is sampled at 10, 20 and on to 80.
                    const int dx = at.w * sx / (kSamples + 1), dy = at.h * sy / (kSamples + 1);
                    const std::uint8_t *a = frame.at(at.x + dx, at.y + dy);
                    const std::uint8_t *b = m_tiles.at(home.x - m_picture.x + dx, home.y - m_picture.y + dy);
                    for (int i = 0; i < 3; ++i) difference += std::abs(int(a[i]) - int(b[i]));
                }
            // The strict comparison keeps the lowest-numbered tile on a tie. Cells are matched
            // independently, so two of them can name the same tile.
            if (difference < best) {
                best = difference;
                tiles[size_t(shown)] = tile;
            }
        }
    }
    return tiles;
}

void TileSwapBoard::putTilesHome(RouteScript &route, std::vector<int> tiles, int frames) const {
    for (int home = 0; home < int(tiles.size()); ++home) {
        if (tiles[size_t(home)] == home) continue;
        const auto holder = std::find(tiles.begin(), tiles.end(), home);
        // A tile that no cell was matched to cannot be fetched, so its home is passed over.
        if (holder == tiles.end()) continue;
        route.click(cell(home)).after(4).click(cell(int(holder - tiles.begin()))).after(frames);
        // The local copy follows the swap just scripted, so later searches see the new board. From
        // 2, 0, 1 the first swap uses cells 0 and 1 and leaves 0, 2, 1; the second uses cells 1
        // and 2 and finishes.
        std::iter_swap(tiles.begin() + home, holder);
    }
}
