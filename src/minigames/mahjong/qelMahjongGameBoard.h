// The board of a mahjong level: the tiles as its children (child order is drawing order), the
// layered grid of half-tile cells they cover, the seven tile sets they match in, and the
// looks and offsets every tile takes when it is placed. The level file gives it; the game lays
// it out. A board that cannot be played says why (`problem`), so that the game refuses it
// instead of writing past the grid or leaving the player a board that can never be won.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "qelMahjongGrid.h"
#include "qelMahjongNumbers.h"
#include "qelMahjongTileSet.h"
#include "xuiContainer.h"

class qelMahjongGameTilePiece;
class xuiTexture;

class qelMahjongGameBoard : public xuiContainer {
public:
    static constexpr int32_t kKind = kKindMahjongGameBoard;
    // The look textures, in the order of their attributes.
    enum Look : int32_t { kShadow, kBase, kShade, kHighlight, kLookCount };

    struct Geometry {
        int32_t rows = 0, columns = 0;  // kept; the grid is always 50 x 50
        int32_t layers = 0;
        int32_t tileWidth = 0, tileHeight = 0;
        int32_t offsetX = 0, offsetY = 0;
        int32_t tileOffsetX = 0, tileOffsetY = 0;
        int32_t backOffsetX = 0, backOffsetY = 0;
        int32_t depthX = 0, depthY = 0;
    };

    qelMahjongGameBoard() : xuiContainer(kKindMahjongGameBoard) {}

    bool isKindOf(int32_t kind) const override;

    // Empties the sets and registers one of each under "Bamboo", "Number", "Circle", "Dragon",
    // "Wind", "Seasons" and "Flowers".
    void loadTileSets();
    // Null when no set is registered under the name.
    const qelMahjongTileSet *findTileSet(const std::u16string &name) const;
    // Gives the tile the board's looks and offsets and sets its rectangle from its layer, row
    // and column, the layers shifting right by depth x and up by depth y; without a base look
    // the tile keeps its rectangle.
    void placeTile(qelMahjongGameTilePiece *tile, int32_t originX, int32_t originY) const;

    qelMahjongGrid &grid() { return m_grid; }
    const qelMahjongGrid &grid() const { return m_grid; }

    // Why the level cannot be played, or empty: a tile outside the grid, layers outside 0..20,
    // a set name that is not registered, two tiles on the same cell, no tile to take.
    std::u16string problem() const;

    const Geometry &geometry() const { return m_geometry; }
    void setGeometry(const Geometry &geometry) { m_geometry = geometry; }
    xuiTexture *look(int32_t look) const { return m_looks[look]; }
    void setLook(int32_t look, xuiTexture *texture) { m_looks[look] = texture; }

private:
    xuiTexture *m_looks[kLookCount] = {};
    qelMahjongGrid m_grid;
    Geometry m_geometry;
    std::map<std::u16string, std::unique_ptr<qelMahjongTileSet>, std::less<>> m_tileSets;
};
