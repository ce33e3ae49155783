/*
 * Keeps the cell array, the item list and the "items" container in step. prepareCells has to come
 * first, because cellAt and setCell throw while the array is empty; layOut then puts the tiles
 * into it, and createItem links an item and its tile to each other. Moves are worked out on the
 * plain copy that grid makes, and applyDrops carries its result back to the real tiles. Items
 * enter the container, and get their drawing order, in sortItems.
 */
#include "qelFallingBoard.h"

#include <algorithm>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "ArgumentException.h"
#include "qelApplication.h"
#include "qelFallingItem.h"
#include "qelFallingItemType.h"
#include "qelFallingTile.h"
#include "qelRandomSource.h"
#include "xuiImage.h"
#include "xuiTexture.h"

namespace {

xuiContainer *childContainer(const xuiNode *root, const char16_t *id) {
    return xuiCast<xuiContainer>(qelFindNode(id, kKindContainer, const_cast<xuiNode *>(root)));
}

std::u16string number(int32_t n) {
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

}  // namespace

qelFallingBoard::~qelFallingBoard() {
    // Items still in "items" go with that container; only the others are deleted here, so that
    // nothing is taken out of a document being destroyed.
    for (qelFallingItem *item : m_items)
        if (!item->parent()) delete item;
}

// Checks run from the size to the tiles to the item types and stop at the first failure, so the
// tile checks can rely on a valid size.
std::u16string qelFallingBoard::problem(int32_t tileKind, int32_t typeKind, int32_t fewestTypes) const {
    if (m_rows < 1 || m_cols < 1 || m_rows > kMaxSize || m_cols > kMaxSize)
        return u"rows and cols must lie in 1.." + number(kMaxSize);
    const xuiContainer *tiles = childContainer(this, u"tiles");
    if (!tiles || !itemsContainer()) return u"the board needs its \"tiles\" and \"items\"";
    std::set<std::pair<int32_t, int32_t>> taken;
    for (xuiControl *child : tiles->children()) {
        const auto *tile = dynamic_cast<const qelFallingTile *>(child);
        if (!tile || !tile->isKindOf(tileKind)) continue;
        if (tile->row() < 0 || tile->row() >= m_rows || tile->col() < 0 || tile->col() >= m_cols)
            return u"tile outside the board at row " + number(tile->row()) + u", col " + number(tile->col());
        // insert reports false when the place is already taken; a second tile there would replace
        // the first in the cell array.
        if (!taken.insert({tile->row(), tile->col()}).second)
            return u"two tiles at row " + number(tile->row()) + u", col " + number(tile->col());
    }
    if (taken.empty()) return u"the board has no tiles";
    const xuiContainer *types = childContainer(this, u"itemtypes");
    int32_t usable = 0;
    for (xuiControl *child : types ? types->children() : std::vector<xuiControl *>{}) {
        const auto *type = dynamic_cast<const qelFallingItemType *>(child);
        // A type counts only with both pictures, the same condition under which createItem agrees
        // to make an item.
        usable += type && type->isKindOf(typeKind) && type->staticTexture() && type->animatedTexture() ? 1 : 0;
    }
    if (usable < fewestTypes) return u"the board needs at least " + number(fewestTypes) + u" item types with pictures";
    return {};
}

int32_t qelFallingBoard::index(int32_t col, int32_t row) const {
    if (m_cells.empty()) throw ArgumentException(u"qelFallingBoard", __LINE__, u"board has not been initialized");
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        throw ArgumentException(u"qelFallingBoard", __LINE__, u"subscript out of bounds");
    // Row-major: with 8 columns, row 2 and col 3 give 2 * 8 + 3 = 19.
    return row * m_cols + col;
}

qelFallingTile *qelFallingBoard::cellAt(int32_t col, int32_t row) const { return m_cells[size_t(index(col, row))]; }

void qelFallingBoard::setCell(int32_t col, int32_t row, qelFallingTile *tile) {
    m_cells[size_t(index(col, row))] = tile;
}

// Positions without a tile are skipped and keep the value the grid was constructed with, which
// sets them apart from the kEmpty of a tile without an item. Before prepareCells every position is
// skipped.
qelFallingGrid qelFallingBoard::grid() const {
    qelFallingGrid grid(m_rows, m_cols);
    for (int32_t row = 0; row < grid.rows(); ++row)
        for (int32_t col = 0; col < grid.cols(); ++col) {
            const qelFallingTile *tile = m_cells.empty() ? nullptr : cellAt(col, row);
            if (!tile) continue;
            const qelFallingItem *item = tile->item();
            grid.set(row, col, item ? item->typeNumber() : qelFallingGrid::kEmpty);
        }
    return grid;
}

int32_t qelFallingBoard::clearedCount() const {
    return int32_t(std::count_if(m_cells.begin(), m_cells.end(),
                                 [](const qelFallingTile *tile) { return tile && tile->isCleared(); }));
}

void qelFallingBoard::prepareCells() {
    // A size outside the limits leaves the array empty, so later cell access throws instead of a
    // huge or negative size being allocated.
    const bool fits = m_rows > 0 && m_cols > 0 && m_rows <= kMaxSize && m_cols <= kMaxSize;
    m_cells.assign(fits ? size_t(m_rows) * size_t(m_cols) : 0, nullptr);
    m_itemTypes = childContainer(this, u"itemtypes");
    m_backgroundTiles = childContainer(this, u"backgroundtiles");
}

xuiContainer *qelFallingBoard::itemsContainer() const { return childContainer(this, u"items"); }

std::vector<qelFallingItemType *> qelFallingBoard::itemTypes() const {
    std::vector<qelFallingItemType *> types;
    if (!m_itemTypes) return types;
    for (xuiControl *child : m_itemTypes->children())
        if (auto *type = dynamic_cast<qelFallingItemType *>(child)) types.push_back(type);
    return types;
}

qelFallingItemType *qelFallingBoard::pickItemType(const std::function<bool(const qelFallingItemType &)> &accept) const {
    const std::vector<qelFallingItemType *> types = itemTypes();
    const int32_t picked =
        qelFallingGrid::pickType(random(), int32_t(types.size()), [&](int32_t i) { return accept(*types[size_t(i)]); });
    // A negative pick means that no type was chosen; it must not be used as an index.
    return picked < 0 ? nullptr : types[size_t(picked)];
}

qelRandomSource &qelFallingBoard::random() const { return m_random ? *m_random : qelRandomSource::engine(); }

qelFallingItem *qelFallingBoard::createItem(qelFallingTile &tile, const qelFallingItemType &type) {
    if (!type.staticTexture() || !type.animatedTexture()) return nullptr;
    qelFallingItem *item = makeItem(type);
    if (!item) return nullptr;
    const qelFallingItemType::Frames &frames = type.frames();
    item->setFrameSize(frames.width, frames.height);
    item->setFrameTime(frames.seconds);
    item->setPlayCount(-1);
    item->setOffset(type.offset());
    item->setTypeNumber(type.typeNumber());
    tile.setItem(item);
    item->setTile(&tile);
    const xuiRect &cell = tile.rect(), &own = type.rect();
    // Half the difference in size centres the type's rectangle on the cell, then the offset shifts
    // it. For a cell at x 100, 40 wide, a type 50 wide and an offset of 3, x is 100 + 3 - 5 = 98.
    // The centring uses the type's own size, while the item takes the size of the static texture.
    item->setRect(cell.x + type.offset().x - (own.w - cell.w) / 2, cell.y + type.offset().y - (own.h - cell.h) / 2,
                  type.staticTexture()->width(), type.staticTexture()->height(), true);
    item->setFlags(kNodeFlagTraverse | kNodeFlagUpdate | kNodeFlagRender);
    // The item is in the list but not put into "items" here; until it has a parent, the board's
    // destructor is what deletes it.
    m_items.push_back(item);
    return item;
}

void qelFallingBoard::destroyItem(qelFallingItem *item) {
    if (!item) return;
    if (auto *parent = xuiCast<xuiContainer>(item->parent())) parent->removeChild(item);
    std::erase(m_items, item);
    // The tile is emptied only if it still points at this item; it may have been given another one
    // meanwhile.
    if (item->tile() && item->tile()->item() == item) item->tile()->setItem(nullptr);
    delete item;
}

// destroyItem shortens m_items itself, so the loop takes the last entry afresh instead of holding
// an iterator.
void qelFallingBoard::destroyAllItems() {
    while (!m_items.empty()) destroyItem(m_items.back());
}

// Needs prepareCells first and tiles inside the board, since setCell throws otherwise. Shadows and
// backgrounds are matched by the child's position in "tiles", and skipped children count too: if
// child 0 is not a tile, the tile at child 1 still gets image 1.
int32_t qelFallingBoard::layOut(xuiContainer *tiles, int32_t tileKind, xuiPoint pitch, xuiContainer *shadows,
                                xuiContainer *backgrounds) {
    if (!tiles) return 0;
    const auto imageAt = [](const xuiContainer *parent, int32_t i) {
        return parent && i < parent->childCount() ? xuiCast<xuiImage>(parent->childAt(i)) : nullptr;
    };
    int32_t count = 0;
    for (int32_t i = 0; i < tiles->childCount(); ++i) {
        auto *tile = dynamic_cast<qelFallingTile *>(tiles->childAt(i));
        if (!tile || !tile->isKindOf(tileKind)) continue;
        tile->setTextures(m_normal, m_clearedOver);
        tile->setFlags(kNodeFlagTraverse | kNodeFlagUpdate | kNodeFlagRender);
        const int32_t x = m_tileX + tile->col() * pitch.x, y = m_tileY + tile->row() * pitch.y;
        tile->setRect(x, y, m_normal ? m_normal->width() : 0, m_normal ? m_normal->height() : 0, true);
        tile->resetLook();
        tile->setAlpha(1.0f);
        // Only the link is dropped; the item itself is not deleted, so old items have to be
        // destroyed separately.
        tile->setItem(nullptr);
        setCell(tile->col(), tile->row(), tile);
        ++count;
        xuiImage *shadow = imageAt(shadows, i);
        if (shadow) shadow->setPosition(x, y);
        // Set even when null, so that a shadow from an earlier layout does not stay linked.
        tile->setShadow(shadow);
        if (xuiImage *background = imageAt(backgrounds, i)) background->setPosition(x, y);
    }
    return count;
}

void qelFallingBoard::sortItems() {
    xuiContainer *shown = itemsContainer();
    if (!shown) return;
    // Whatever else the level put in "items" stays, under the items.
    const std::unordered_set<const xuiControl *> own(m_items.begin(), m_items.end());
    std::vector<xuiControl *> order;
    for (xuiControl *child : shown->children())
        if (!own.contains(child)) order.push_back(child);
    // This reorders m_items itself, so the list follows y from here on and no longer the order of
    // creation.
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const qelFallingItem *a, const qelFallingItem *b) { return a->rect().y < b->rect().y; });
    order.insert(order.end(), m_items.begin(), m_items.end());
    // Must run before the loop below, because it reads the old order from the container's
    // children.
    redrawReordered(*shown, order);
    // Bringing each control to the front in turn leaves the last one on top, so the children end
    // up exactly in this order.
    for (xuiControl *control : order) {
        if (control->parent() == shown)
            shown->bringChildToFront(control);
        else
            shown->addChild(control);
    }
}

// Only where two children overlap does their order show: those places are redrawn where it turns.
// A child new to the container is drawn by its own first change.
void qelFallingBoard::redrawReordered(xuiContainer &shown, const std::vector<xuiControl *> &order) {
    std::unordered_map<const xuiControl *, size_t> before;
    for (size_t i = 0; i < shown.children().size(); ++i) before.emplace(shown.children()[i], i);
    std::vector<std::pair<xuiControl *, size_t>> kept;
    for (xuiControl *control : order)
        if (const auto it = before.find(control); it != before.end()) kept.emplace_back(control, it->second);
    for (size_t a = 0; a < kept.size(); ++a)
        for (size_t b = a + 1; b < kept.size(); ++b) {
            // The pair still stands in its old order and needs no redraw. If A was at 0 and B at 1
            // and B now comes first, the test is 1 < 0, which fails, and their overlap is
            // invalidated.
            if (kept[a].second < kept[b].second) continue;
            const xuiRect overlap = xuiRect::intersection(kept[a].first->rect(), kept[b].first->rect());
            if (!overlap.isEmpty()) kept[a].first->invalidate(overlap);
        }
}

// Gravity is worked out on a copy of the cells, and the drops are then repeated on the tiles in
// the order given. Each drop reads its item from the tile at that moment, so the order must be
// kept and the starting cell must hold an item.
void qelFallingBoard::applyDrops() {
    qelFallingGrid cells = grid();
    for (const qelFallingGrid::Drop &drop : cells.applyGravity()) {
        qelFallingTile *from = cellAt(drop.from.col, drop.from.row);
        qelFallingTile *to = cellAt(drop.to.col, drop.to.row);
        qelFallingItem *item = from->item();
        // Emptied before fall is called, as fall expects; linking the item to its new cell is left
        // to fall.
        from->setItem(nullptr);
        fall(*item, *to);
    }
}
