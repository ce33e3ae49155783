/*
 * Holds the selected group and carries out its removal in steps. removeGroup passes the selection
 * to m_removal and starts the fade; update then destroys the faded items, applies gravity and
 * waits for rest before it returns to idle. The game takes that idle state as its signal to go on.
 */
#include "qelClickTwoGameBoard.h"

#include <algorithm>

#include "qelClickTwoGame.h"
#include "qelClickTwoGameItem.h"
#include "qelClickTwoGameItemType.h"
#include "qelClickTwoGameTile.h"
#include "qelClickTwoNumbers.h"
#include "qelClickTwoRules.h"
#include "qelScoreInterface.h"

bool qelClickTwoGameBoard::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindClickTwoGameBoard, kKindContainer, kKindControl});
}

std::u16string qelClickTwoGameBoard::levelProblem() const {
    return problem(kKindClickTwoGameTile, kKindClickTwoGameItemType, kFewestTypes);
}

void qelClickTwoGameBoard::prepare() {
    prepareCells();
    m_group.clear();
    m_removal.clear();
    m_state = kIdle;
}

qelFallingItem *qelClickTwoGameBoard::makeItem(const qelFallingItemType &type) {
    auto *item = new qelClickTwoGameItem;
    item->makeTextures(type.staticTexture(), type.animatedTexture());
    return item;
}

void qelClickTwoGameBoard::fall(qelFallingItem &item, qelFallingTile &to) {
    item.dropTo(to, qelClickTwoGameItem::kFallVelocity);
}

qelFallingItem *qelClickTwoGameBoard::createRandomItem(qelFallingTile &tile) {
    // Every type may be picked, with no check for groups. If none is found the cell stays empty.
    const qelFallingItemType *type = pickItemType([](const qelFallingItemType &) { return true; });
    return type ? createItem(tile, *type) : nullptr;
}

void qelClickTwoGameBoard::deal() {
    // The lists name cells, which survive the deal; left filled, they would apply to the new
    // items.
    m_group.clear();
    m_removal.clear();
    destroyAllItems();
    for (qelFallingTile *tile : cells())
        if (tile) createRandomItem(*tile);
}

// The state is not touched: dealt on an idle board, the items leave it idle and the game moves on
// at its next update.
void qelClickTwoGameBoard::dealItems() {
    if (!itemsContainer()) return;
    deal();
    sortItems();
}

bool qelClickTwoGameBoard::selectGroup(qelClickTwoGameTile &tile) {
    clearHighlight();
    // The rules take row before column, but cellAt takes column before row.
    for (const qelFallingGrid::Cell cell : qelClickTwoRules::group(grid(), {tile.row(), tile.col()}))
        m_group.push_back(static_cast<qelClickTwoGameTile *>(cellAt(cell.col, cell.row)));
    return !m_group.empty();
}

void qelClickTwoGameBoard::hoverGroup(qelClickTwoGameTile &tile) {
    if (!selectGroup(tile)) return;
    for (qelClickTwoGameTile *cell : m_group) cell->item()->showAnimated();
}

void qelClickTwoGameBoard::clearHighlight() {
    // A cell may have lost its item since it was selected, hence the check.
    for (qelClickTwoGameTile *cell : m_group)
        if (cell->item()) cell->item()->showStatic();
    m_group.clear();
}

bool qelClickTwoGameBoard::hasMove() const { return qelClickTwoRules::hasMove(grid()); }

bool qelClickTwoGameBoard::allItemsSettled() const {
    return std::all_of(items().begin(), items().end(),
                       [](const qelFallingItem *item) { return item->state() == qelFallingItem::kRest; });
}

void qelClickTwoGameBoard::removeGroup() {
    if (m_group.empty()) return;
    m_removal = m_group;
    // Emptied so that a later clearHighlight cannot put the fading items back to their static
    // picture.
    m_group.clear();
    for (qelClickTwoGameTile *cell : m_removal) cell->startClear();
    if (scoreKeeper()) {
        const xuiRect &first = m_removal.front()->rect();
        // The score is placed at the group's first cell. Five cells pass a run length of 3, a
        // count of 5 and cascade 1.
        scoreKeeper()->addMatchThreeRun(first.x, first.y, kRunLength, int32_t(m_removal.size()), kCascade);
    }
    m_state = kClearing;
}

bool qelClickTwoGameBoard::removalDone() const {
    return std::all_of(m_removal.begin(), m_removal.end(), [](const qelClickTwoGameTile *cell) {
        // A cell without an item counts as done, so it cannot hold up the removal.
        return !cell->item() || cell->item()->state() == qelFallingItem::kGone;
    });
}

void qelClickTwoGameBoard::applyGravity() {
    // Existing items drop first, so the grid read next has only the gaps that need new items.
    applyDrops();
    const qelFallingGrid cells = grid();
    std::vector<int32_t> empty(size_t(cells.cols()), 0);
    for (int32_t col = 0; col < cells.cols(); ++col) empty[size_t(col)] = cells.emptyCount(col);
    const float step = m_game ? float(m_game->tileHeight()) : 0.0f;
    for (const qelFallingGrid::Cell cell : cells.emptyCells()) {
        qelFallingItem *item = createRandomItem(*cellAt(cell.col, cell.row));
        // Every new item of a column drops the same distance, which keeps their spacing: three
        // empty cells at a tile height of 40 give 120 for each.
        if (item) item->dropIn(float(empty[size_t(cell.col)]) * step, qelClickTwoGameItem::kFallVelocity);
    }
    sortItems();
}

void qelClickTwoGameBoard::update(float dt) {
    qelFallingBoard::update(dt);
    if (m_state == kClearing && removalDone()) {
        // Destroyed before gravity, which needs these cells empty to drop items into them.
        for (qelClickTwoGameTile *cell : m_removal) destroyItem(cell->item());
        m_removal.clear();
        applyGravity();
        m_state = kFalling;
    } else if (m_state == kFalling && allItemsSettled()) {
        m_state = kIdle;
        // The game is still in kRemoving here; if the board turns out to be won, complete() clears
        // this highlight again.
        if (m_game) m_game->rehover();
    }
}
