// What the boards of the falling-tile games share: the cell array (a cell without a tile is a
// hole), the level's item types, the items the board owns and draws in its "items" container
// (ordered by y so that lower items are drawn over higher ones), the item creation on a cell,
// gravity, and the plain grid the rules are asked on. A level board says why it cannot be
// played (problem), so that the game refuses it instead of failing in the middle of a move.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "qelFallingGrid.h"
#include "xuiContainer.h"
#include "xuiPoint.h"

class qelFallingItem;
class qelFallingItemType;
class qelFallingTile;
class qelRandomSource;
class qelScoreInterface;
class xuiTexture;

class qelFallingBoard : public xuiContainer {
public:
    // The largest board either way.
    static constexpr int32_t kMaxSize = 50;

    explicit qelFallingBoard(int32_t kind) : xuiContainer(kind) {}
    ~qelFallingBoard() override;

    void setGrid(int32_t rows, int32_t cols) {
        m_rows = rows;
        m_cols = cols;
    }
    int32_t rows() const { return m_rows; }
    int32_t cols() const { return m_cols; }
    void setOrigin(int32_t x, int32_t y) {
        m_tileX = x;
        m_tileY = y;
    }
    int32_t tileX() const { return m_tileX; }
    int32_t tileY() const { return m_tileY; }
    void setTextures(xuiTexture *normal, xuiTexture *cleared, xuiTexture *clearedOver) {
        m_normal = normal;
        m_cleared = cleared;
        m_clearedOver = clearedOver;
    }
    xuiTexture *normalTexture() const { return m_normal; }
    xuiTexture *clearedOverTexture() const { return m_clearedOver; }
    void setScoreKeeper(qelScoreInterface *score) { m_score = score; }
    // The chance of the deals and refills; the engine's generator unless a test sets another.
    void setRandom(qelRandomSource &random) { m_random = &random; }

    // Why the level cannot be played, empty when it can: the size, the tiles and item types the
    // board needs. Tiles are the children of "tiles" of the tile kind.
    std::u16string problem(int32_t tileKind, int32_t typeKind, int32_t fewestTypes) const;

    // The cell at (col, row), null for a hole; throws ArgumentException "subscript out of bounds"
    // outside the board and "board has not been initialized" before prepare.
    qelFallingTile *cellAt(int32_t col, int32_t row) const;
    void setCell(int32_t col, int32_t row, qelFallingTile *tile);
    // The cells, row-major.
    const std::vector<qelFallingTile *> &cells() const { return m_cells; }
    // Every item of the board, in creation order.
    const std::vector<qelFallingItem *> &items() const { return m_items; }
    // The cells as the rules see them: holes, empty cells and the items' type numbers.
    qelFallingGrid grid() const;
    // Cells whose look is cleared or gone.
    int32_t clearedCount() const;
    bool allTilesCleared(int32_t count) const { return clearedCount() == count; }

    // The cells of "tiles" (those answering the tile kind) laid out from the origin at the
    // pitch, each with the board's looks, in its cell of the array, with the i-th image of
    // shadows as its shadow and the i-th image of backgrounds moved under it; answers how many.
    int32_t layOut(xuiContainer *tiles, int32_t tileKind, xuiPoint pitch, xuiContainer *shadows,
                   xuiContainer *backgrounds);

    // The items' drawing order: the other children of "items" first, then the items by y, equal
    // ys keeping their order.
    void sortItems();

protected:
    // The cell array made anew, empty; the item types and background tiles found.
    void prepareCells();
    xuiContainer *itemsContainer() const;
    // Invalidates where two children of shown that overlap come in the other order in order.
    static void redrawReordered(xuiContainer &shown, const std::vector<xuiControl *> &order);
    xuiContainer *backgroundTiles() const { return m_backgroundTiles; }
    // The item types of "itemtypes", in order.
    std::vector<qelFallingItemType *> itemTypes() const;
    // One of the item types, drawn until accept takes it (see qelFallingGrid::pickType); null
    // without item types.
    qelFallingItemType *pickItemType(const std::function<bool(const qelFallingItemType &)> &accept) const;
    qelRandomSource &random() const;
    qelScoreInterface *scoreKeeper() const { return m_score; }

    // The board's own item of a type (textures made), not yet placed.
    virtual qelFallingItem *makeItem(const qelFallingItemType &type) = 0;
    // A new item of the type on the cell: framed as the type says, centred on the cell, linked to
    // it and appended to the item list; null when the type lacks a picture the item needs.
    qelFallingItem *createItem(qelFallingTile &tile, const qelFallingItemType &type);
    // The item out of "items" and the list, off its cell, and deleted.
    void destroyItem(qelFallingItem *item);
    void destroyAllItems();
    // Items fall into the empty cells below them.
    void applyDrops();
    // An item falls from its cell to the empty one; the old cell is already emptied.
    virtual void fall(qelFallingItem &item, qelFallingTile &to) = 0;
    // The cell array freed: the board has no cells until it is prepared again.
    void forgetCells() { m_cells.clear(); }

private:
    int32_t index(int32_t col, int32_t row) const;

    std::vector<qelFallingTile *> m_cells;
    std::vector<qelFallingItem *> m_items;
    xuiContainer *m_itemTypes = nullptr;
    xuiContainer *m_backgroundTiles = nullptr;
    xuiTexture *m_normal = nullptr;
    xuiTexture *m_cleared = nullptr;
    xuiTexture *m_clearedOver = nullptr;
    qelScoreInterface *m_score = nullptr;
    qelRandomSource *m_random = nullptr;
    int32_t m_rows = 0;
    int32_t m_cols = 0;
    int32_t m_tileX = 0;
    int32_t m_tileY = 0;
};
