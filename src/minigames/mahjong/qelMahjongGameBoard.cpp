/*
 * Holds what a level's tiles share and turns their grid places into screen rectangles. The game
 * calls problem() when it receives a board, then loadTileSets() at layout, followed by placeTile()
 * and findTileSet() for each tile. The sets belong to the board and tiles merely point at them.
 */
#include "qelMahjongGameBoard.h"

#include <set>
#include <tuple>

#include "qelMahjongGameTilePiece.h"
#include "qelMahjongNumbers.h"
#include "xuiTexture.h"

namespace {

// The digits and minus sign are ASCII, so widening each char gives valid UTF-16.
std::u16string number(int32_t n) {
    const std::string text = std::to_string(n);
    return {text.begin(), text.end()};
}

}  // namespace

bool qelMahjongGameBoard::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindMahjongGameBoard, kKindContainer, kKindControl});
}

// Destroys the previous sets, so pointers from findTileSet() end here. The names must stay in step
// with kSetNames in problem().
void qelMahjongGameBoard::loadTileSets() {
    m_tileSets.clear();
    m_tileSets.emplace(u"Bamboo", std::make_unique<BambooTileSet>());
    m_tileSets.emplace(u"Number", std::make_unique<NumberTileSet>());
    m_tileSets.emplace(u"Circle", std::make_unique<CircleTileSet>());
    m_tileSets.emplace(u"Dragon", std::make_unique<DragonTileSet>());
    m_tileSets.emplace(u"Wind", std::make_unique<WindTileSet>());
    m_tileSets.emplace(u"Seasons", std::make_unique<SeasonTileSet>());
    m_tileSets.emplace(u"Flowers", std::make_unique<FlowerTileSet>());
}

const qelMahjongTileSet *qelMahjongGameBoard::findTileSet(const std::u16string &name) const {
    const auto found = m_tileSets.find(name);
    return found == m_tileSets.end() ? nullptr : found->second.get();
}

void qelMahjongGameBoard::placeTile(qelMahjongGameTilePiece *tile, int32_t originX, int32_t originY) const {
    const Geometry &g = m_geometry;
    tile->setLooks(m_looks[kShadow], m_looks[kBase], m_looks[kShade], m_looks[kHighlight]);
    tile->setOffsets({g.tileOffsetX, g.tileOffsetY}, {g.backOffsetX, g.backOffsetY});
    if (!m_looks[kBase]) return;
    // Rows and columns count half tiles: origin 10, depth 4, layer 2, column 3, tile width 40 and
    // back offset 5 give 10 + 8 + 60 + 5 = 83. The halving is integer division, so an odd size
    // loses half a pixel per step.
    const int32_t x = originX + g.depthX * tile->layer + tile->column * (g.tileWidth / 2) + g.backOffsetX;
    const int32_t y = originY - g.depthY * tile->layer + tile->row * (g.tileHeight / 2) + g.backOffsetY;
    tile->setRect(x, y, m_looks[kBase]->width(), m_looks[kBase]->height(), true);
}

std::u16string qelMahjongGameBoard::problem() const {
    if (m_geometry.layers < 0 || m_geometry.layers > qelMahjongGrid::kLayers)
        return u"layers " + number(m_geometry.layers) + u" outside 0.." + number(qelMahjongGrid::kLayers);
    std::set<std::tuple<int32_t, int32_t, int32_t>> cells;
    bool anyInPlay = false;
    // Listed here because problem() runs before the sets are loaded.
    static constexpr std::u16string_view kSetNames[] = {u"Bamboo", u"Number",  u"Circle", u"Dragon",
                                                        u"Wind",   u"Seasons", u"Flowers"};
    for (int i = 0; i < childCount(); ++i) {
        const auto *tile = xuiCast<qelMahjongGameTilePiece>(childAt(i));
        if (!tile) continue;
        const std::u16string where =
            u" at layer " + number(tile->layer) + u" row " + number(tile->row) + u" column " + number(tile->column);
        if (!qelMahjongGrid::fits(tile->layer, tile->row, tile->column)) return u"tile outside the grid" + where;
        if (std::find(std::begin(kSetNames), std::end(kSetNames), tile->face.setName) == std::end(kSetNames))
            return u"unknown tile set \"" + tile->face.setName + u"\"" + where;
        // Each tile covers 2 x 2 cells, so tiles at row 4 column 6 and row 5 column 7 of one layer
        // clash on cell (5, 7), where emplace reports a duplicate.
        for (int32_t dr = 0; dr < 2; ++dr)
            for (int32_t dc = 0; dc < 2; ++dc)
                if (!cells.emplace(tile->layer, tile->row + dr, tile->column + dc).second)
                    return u"tiles overlap" + where;
        anyInPlay = anyInPlay || !tile->locked;
    }
    // An empty board and one with nothing but locked tiles are both refused.
    return anyInPlay ? u"" : u"no tile to take";
}
