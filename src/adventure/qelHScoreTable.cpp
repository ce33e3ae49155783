/*
 * Keeps the score rows as child nodes whose order is the display order, and shows a window of them
 * starting at m_firstVisible. Changes to the rows go through addRow or removeChild; scroll then
 * clamps the window, places the visible rows and sets the arrows. submitScore and removePlayerRows
 * end with scroll(0) for that reason, while appendRow leaves the call to its user.
 */
#include "qelHScoreTable.h"

#include <algorithm>

#include "qelHScoreRow.h"
#include "qelMapInterface.h"
#include "qelPanelSwitch.h"
#include "qelSlots.h"
#include "xuiButton.h"
#include "xuiDeleteLater.h"

void qelHScoreTable::setRankTitles(xuiNode *map) { m_rankTitles = dynamic_cast<qelMapInterface *>(map); }

std::vector<qelHighScoreRecord> qelHScoreTable::rows() const {
    std::vector<qelHighScoreRecord> records;
    for (const qelHScoreRow *row : rowNodes()) records.push_back(row->data());
    return records;
}

// Adds at the end without sorting, so rows must be appended best score first for insertPosition to
// work later.
void qelHScoreTable::appendRow(const qelHighScoreRecord &row) { addRow(row); }

void qelHScoreTable::submitScore(const qelHighScoreRecord &game) {
    // This game's earlier entry: kept when it scored at least as much, else replaced.
    const std::vector<qelHScoreRow *> shown = rowNodes();
    // Searches from the bottom and handles the first row with the same id and gamesPlayed; an
    // earlier entry that is kept ends the whole call.
    for (auto row = shown.rbegin(); row != shown.rend(); ++row) {
        const qelHighScoreRecord &earlier = (*row)->data();
        if (earlier.id != game.id || earlier.gamesPlayed != game.gamesPlayed) continue;
        if (earlier.score >= game.score) return;
        removeChild(*row);
        xuiDeleteLater(*row);
        break;
    }
    std::vector<int32_t> scores;
    for (const qelHScoreRow *row : rowNodes()) scores.push_back(row->score());
    const size_t position = insertPosition(scores, game.score);
    addRow(game);
    // The new row was added last and moves up by swaps, which keeps the others in order. With 900,
    // 700, 500 and a new 700, position is 2 and one swap puts it above 500. The position counts
    // rows but the swaps index children, so the children must all be rows.
    for (int index = int(children().size()) - 1; index > int(position); --index) swapChildren(index - 1, index);
    scroll(0);
}

// Walks a copy of the row list, so removing children does not disturb the loop.
void qelHScoreTable::removePlayerRows(const std::u16string &file) {
    const std::vector<qelHScoreRow *> shown = rowNodes();
    for (auto row = shown.rbegin(); row != shown.rend(); ++row) {
        if ((*row)->data().id != file) continue;
        removeChild(*row);
        xuiDeleteLater(*row);
    }
    scroll(0);
}

void qelHScoreTable::scroll(int32_t delta) {
    const std::vector<xuiControl *> &all = children();
    const int32_t n = int32_t(all.size());
    m_firstVisible = scrolledFirst(m_firstVisible, delta, n);
    updateArrowButtons();
    // With 13 rows and m_firstVisible 3 this is 12; with no rows it is -1 and nothing is shown.
    const int32_t last = std::min(m_firstVisible + kVisibleRows, n) - 1;
    const int32_t width = rect().w;
    for (int32_t i = 0; i < n; ++i) {
        xuiControl *row = all[i];
        const bool shown = i >= m_firstVisible && i <= last;
        row->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, shown);
        if (shown) row->setRect(0, xuiSaturate(int64_t(i - m_firstVisible) * m_rowHeight), width, m_rowHeight, true);
    }
}

void qelHScoreTable::updateArrowButtons() {
    const Arrows arrows = arrowStates(m_firstVisible, int32_t(children().size()));
    const xuiButton::State states[2] = {arrows.up, arrows.down};
    for (int i = 0; i < 2; ++i) {
        if (!m_arrows[i]) continue;
        m_arrows[i]->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, arrows.shown);
        m_arrows[i]->setState(states[i]);
    }
}

void qelHScoreTable::setFont(xuiFont *font) {
    m_font = font;
    // A null font is stored for rows added later, but the present rows keep theirs.
    if (!font) return;
    for (qelHScoreRow *row : rowNodes()) row->setFont(font);
}

void qelHScoreTable::setIcon(int index, xuiTexture *texture) { qelStoreSlot(m_icons, index, texture); }
xuiTexture *qelHScoreTable::icon(int index) const { return qelSlotAt(m_icons, index); }
void qelHScoreTable::setArrow(int index, xuiButton *button) { qelStoreSlot(m_arrows, index, button); }
void qelHScoreTable::setColumn(int index, xuiLabel *label) { qelStoreSlot(m_columns, index, label); }
xuiLabel *qelHScoreTable::column(int index) const { return qelSlotAt(m_columns, index); }

std::u16string qelHScoreTable::rankTitle(int32_t rank) const {
    return m_rankTitles ? m_rankTitles->rankTitle(rank) : std::u16string();
}

bool qelHScoreTable::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindHScoreTable, kKindContainer, kKindControl});
}

// The sum is 64-bit so that a huge delta cannot overflow. With 13 rows, first 2 and delta 5 give
// 7, which is cut to 3; ten rows or fewer give 0.
int32_t qelHScoreTable::scrolledFirst(int32_t first, int32_t delta, int32_t n) {
    const int64_t moved = int64_t(first) + delta;
    if (moved < 0) return 0;
    if (moved > int64_t(n) - kVisibleRows) return n > kVisibleRows ? n - kVisibleRows : 0;
    return int32_t(moved);
}

// With 13 rows and first 3 the window is at the end, so up is enabled and down is disabled.
qelHScoreTable::Arrows qelHScoreTable::arrowStates(int32_t first, int32_t n) {
    if (n <= kVisibleRows) return {false, xuiButton::kDisabled, xuiButton::kDisabled};
    return {true, first > 0 ? xuiButton::kNormal : xuiButton::kDisabled,
            first < n - kVisibleRows ? xuiButton::kNormal : xuiButton::kDisabled};
}

// Relies on scores running from high to low. The strict comparison stops at an equal score, so the
// earlier result stays above the new one.
size_t qelHScoreTable::insertPosition(const std::vector<int32_t> &scores, int32_t score) {
    size_t position = scores.size();
    while (position > 0 && scores[position - 1] < score) --position;
    return position;
}

std::vector<qelHScoreRow *> qelHScoreTable::rowNodes() const {
    std::vector<qelHScoreRow *> all;
    for (xuiControl *child : children())
        if (qelHScoreRow *row = xuiCast<qelHScoreRow>(child)) all.push_back(row);
    return all;
}

qelHScoreRow *qelHScoreTable::addRow(const qelHighScoreRecord &record) {
    auto *row = new qelHScoreRow;
    row->setFields(record);
    row->setFont(m_font);
    // A provisional place; scroll sets the real one once the row is in the visible window.
    row->setRect(0, 0, 1024, m_rowHeight, false);
    addChild(row);
    return row;
}
