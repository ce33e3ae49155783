/*
 * Shows a scrolling list of rows with one selected, and keeps the highlight, the delete button and
 * the owner in step with it. The selection is a pair: the selected row and the top visible row.
 * Keys, scroll() and select() set a pending move, and updateSelection() applies it through
 * applyMove(), then highlights, tells the owner and redraws. A click sets the row directly and
 * goes through the same path. The static functions hold the arithmetic and touch no state.
 */
#include "qelListBox.h"

#include <algorithm>

#include "qelAllButton.h"
#include "qelApplication.h"
#include "qelCellText.h"
#include "qelPanelSwitch.h"
#include "qelSlots.h"
#include "xuiDrawContext.h"
#include "xuiEvent.h"
#include "xuiTexture.h"
#include "xuiTruncate.h"

namespace {

bool pressed(const xuiEvent &event) { return (event.state & 1) != 0; }

bool isUpOrDown(int32_t key) { return key == qelListBox::kKeyUp || key == qelListBox::kKeyDown; }

}  // namespace

void qelListBox::addRow(const std::u16string &text, int32_t value, int32_t gender) {
    m_rows.push_back({text, value, false, gender});
    // Only the first row brings the delete button up; removeRow() hides it again with the last
    // one.
    if (m_rows.size() == 1) showDeleteButton(true);
}

int32_t qelListBox::removeRow(int32_t index) {
    if (index < 0 || index >= rowCount()) return rowCount();
    // The loop below takes a new iterator from the index, because erasing invalidates those from
    // that place on. Values 1, 2, 3, 4 without index 1 become 1, 2, 3. The selection is not
    // adjusted here.
    m_rows.erase(m_rows.begin() + index);
    // The values are the rows' positions: the rows below move up one place, so that a row added
    // next (at the count plus one) never repeats a value.
    for (auto row = m_rows.begin() + index; row != m_rows.end(); ++row) --row->value;
    invalidate();
    if (m_rows.empty()) showDeleteButton(false);
    return rowCount();
}

// Walks down from the first row instead of jumping, so that the top row follows the same scrolling
// rule as the keys. With 3 visible rows, index 5 ends with row 3 on top. An index that matches no
// row ends on the last one.
void qelListBox::select(int32_t index) {
    m_selection = {0, 0};
    highlightSelected();
    m_pendingMove = kMoveDown;
    while (m_selection.selected != index && m_selection.selected < rowCount() - 1) updateSelection();
    m_pendingMove = kMoveNone;
    highlightSelected();
    invalidate();
}

void qelListBox::scroll(Direction direction) { scrollBy(direction == Direction::Up ? kMoveUp : kMoveDown); }

void qelListBox::scrollBy(int32_t move) {
    // Taking the focus lets the up and down keys work after a scroll from outside.
    m_focus = true;
    m_pendingMove = move;
    updateSelection();
    // A move left pending would be applied again by the next updateSelection(), shifting a clicked
    // row by one.
    m_pendingMove = kMoveNone;
}

int32_t qelListBox::indexOf(const std::u16string &text) const {
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].text == text) return int32_t(i);
    return -1;
}

std::u16string qelListBox::selectedText() const {
    const int32_t selected = m_selection.selected;
    return selected >= 0 && selected < rowCount() ? m_rows[selected].text : std::u16string();
}

// The stored selection can be 0 in an empty list, so emptiness is checked first.
int32_t qelListBox::selectedIndex() const { return m_rows.empty() ? -1 : m_selection.selected; }

int32_t qelListBox::rowValue(int32_t index) const { return index >= 0 && index < rowCount() ? m_rows[index].value : 0; }

void qelListBox::updateArrowButtons(bool applyEnds) {
    const int32_t selected = m_selection.selected;
    const bool empty = m_rows.empty();
    // An empty list counts as being at both ends, and a single row does too.
    if (m_upArrow) m_upArrow->setState(arrowState(m_upArrow->state(), empty || selected == 0, applyEnds));
    if (m_downArrow)
        m_downArrow->setState(arrowState(m_downArrow->state(), empty || selected == rowCount() - 1, applyEnds));
}

void qelListBox::setRowHighlighted(int32_t index, bool on) {
    if (index >= 0 && index < rowCount()) m_rows[index].highlighted = on;
}

void qelListBox::setFont(xuiFont *font) {
    m_font = font;
    invalidate();
}

void qelListBox::setGenderIcon(int index, xuiTexture *texture) { qelStoreSlot(m_icons, index, texture); }

xuiTexture *qelListBox::genderIcon(int index) const { return qelSlotAt(m_icons, index); }

bool qelListBox::isKindOf(int32_t kind) const { return answersKinds(kind, {kKindListBox, kKindControl}); }

void qelListBox::render(xuiDrawContext &context) {
    // The button follows the selected row, so its place is worked out again at each drawing.
    placeDeleteButton();
    const xuiRect &box = rect();
    const int32_t x0 = xuiSaturate(int64_t(box.x) + m_listX);
    int64_t y = int64_t(box.y) + m_listY;
    const int32_t last = std::min<int64_t>(rowCount(), int64_t(m_selection.top) + m_visibleRows);
    for (int32_t i = std::max(m_selection.top, 0); i < last; ++i, y += m_lineHeight) {
        const qelListBoxRow &row = m_rows[i];
        const int32_t rowY = xuiSaturate(y);
        if (row.highlighted && m_highlight)
            context.drawTexture({0, 0, m_highlight->width(), m_highlight->height()}, m_highlight, x0, rowY);
        int32_t textOffset = kTextGap;
        if (const xuiTexture *icon = genderIcon(row.gender)) {
            // Centres the icon in the band: a band of 30 and an icon of 20 start it 5 lower. An
            // icon taller than the band starts above the row.
            const int32_t iconY = xuiSaturate(y + xuiTruncate((m_bandHeight - icon->height()) * 0.5));
            context.drawTexture({0, 0, icon->width(), icon->height()}, icon, x0, iconY);
            textOffset = icon->width() + kTextGap;
        }
        qelCellText::draw(context, m_font, row.text,
                          {xuiSaturate(int64_t(x0) + textOffset), rowY, m_rowWidth, m_bandHeight},
                          xuiDrawContext::kAlignLeft);
    }
}

bool qelListBox::handleEvent(const xuiEvent &event) {
    switch (event.type) {
        case xuiEventKeyDown:
            if (!m_focus || !pressed(event) || !isUpOrDown(event.key)) return false;
            m_pendingMove = event.key == kKeyUp ? kMoveUp : kMoveDown;
            updateSelection();
            return true;
        case xuiEventKeyUp:
            if (!m_focus) return false;
            if (isUpOrDown(event.key)) m_pendingMove = kMoveNone;
            // With the focus, the release of other keys is consumed too, although their press is
            // let through.
            return true;
        case xuiEventMouseButtonDown:
            if (event.button != xuiEvent::kLeftButton || !inside(event.x, event.y)) return false;
            m_focus = true;
            clickAt(event.x, event.y);
            return true;
        default:
            return false;
    }
}

// Moves the selection one row and scrolls by at most one, which is enough while the selected row
// is in view. With 4 visible rows, top 0 and row 3 selected, a move down selects row 4 and makes
// row 1 the top. At either end, or without rows, the selected row stays.
qelListBox::Selection qelListBox::applyMove(Selection selection, int32_t move, int32_t rows, int32_t visible) {
    if (move == kMoveUp) {
        if (selection.selected > 0) --selection.selected;
        if (selection.selected < selection.top) selection.top = std::max(selection.top - 1, 0);
    } else if (move == kMoveDown && selection.selected >= 0 && selection.selected <= rows - 2) {
        ++selection.selected;
        if (selection.selected > int64_t(selection.top) + visible - 1) ++selection.top;
    }
    return selection;
}

int32_t qelListBox::rowAt(int32_t x, int32_t y, int32_t bandWidth, int32_t lineHeight, Selection selection,
                          int32_t rows, int32_t visible) {
    if (x < 0 || x > bandWidth) return -1;
    int32_t found = -1;
    const int64_t last = std::min<int64_t>(rows, int64_t(selection.top) + visible);
    for (int64_t i = std::max(selection.top, 0); i < last; ++i) {
        const int64_t top = (i - selection.top) * lineHeight;
        // Both edges count, so neighbouring rows share a line and the later one wins: at a line
        // height of 20, y = 20 gives row 1.
        if (y >= top && y <= top + lineHeight) found = int32_t(i);
    }
    return found;
}

// Centres the button in the selected row's band, counted from the top visible row. A band of 30, a
// button of 20 and a line height of 32, with row 3 selected and row 1 on top, give 5 + 64 = 69.
int32_t qelListBox::deleteButtonOffset(int32_t bandHeight, int32_t buttonHeight, int32_t lineHeight,
                                       Selection selection) {
    const double offset =
        (double(bandHeight) - buttonHeight) * 0.5 + double(lineHeight) * (double(selection.selected) - selection.top);
    return xuiTruncate(offset);
}

xuiButton::State qelListBox::arrowState(xuiButton::State current, bool atEnd, bool applyEnds) {
    if (applyEnds && atEnd) return xuiButton::kDisabled;
    // Only a disabled arrow is reset to normal; other states are kept, so a refresh does not
    // disturb them.
    return current == xuiButton::kDisabled ? xuiButton::kNormal : current;
}

void qelListBox::updateSelection() {
    m_selection = applyMove(m_selection, m_pendingMove, rowCount(), m_visibleRows);
    highlightSelected();
    tellOwner();
    invalidate();
}

void qelListBox::highlightSelected() {
    // Rewrites the flag of each row, which also drops highlights set through setRowHighlighted().
    for (size_t i = 0; i < m_rows.size(); ++i) m_rows[i].highlighted = int32_t(i) == m_selection.selected;
}

void qelListBox::tellOwner() {
    // updateSelection() comes here even when the move changed nothing, for example at the end of
    // the list.
    if (owner()) owner()->enablePlayerSelection(true);
}

void qelListBox::clickAt(int32_t x, int32_t y) {
    const xuiRect &box = rect();
    // Turns the pointer position into list coordinates, the space rowAt() expects, with 0 at the
    // top of the first visible row.
    const int64_t bandX = int64_t(x) - box.x - m_listX, bandY = int64_t(y) - box.y - m_listY;
    const int32_t row = rowAt(xuiSaturate(bandX), xuiSaturate(bandY), box.w - m_listX, m_lineHeight, m_selection,
                              rowCount(), m_visibleRows);
    if (row < 0) return;
    // The clicked row is already in view, so the top row needs no change.
    m_selection.selected = row;
    updateSelection();
    tellOwner();
}

bool qelListBox::inside(int32_t x, int32_t y) const {
    const xuiRect &box = rect();
    return x >= box.x && x < int64_t(box.x) + box.w && y >= box.y && y < int64_t(box.y) + box.h;
}

void qelListBox::placeDeleteButton() {
    if (!m_deleteButton) return;
    const xuiRect &box = rect();
    const xuiRect &button = m_deleteButton->rect();
    // Aligns the button's right edge with the end of the row width: a box at 100, rows 300 wide
    // and a button of 24 give x = 376.
    const int32_t x = xuiSaturate(int64_t(box.x) + m_rowWidth - button.w);
    const int32_t y = xuiSaturate(int64_t(box.y) + m_listY + 2 +
                                  deleteButtonOffset(m_bandHeight, button.h, m_lineHeight, m_selection));
    // Moved only when it is elsewhere: moving redraws the box, which would redraw every frame.
    if (button.x == x && button.y == y) return;
    m_deleteButton->setRect(x, y, button.w, button.h, true);
}

void qelListBox::showDeleteButton(bool shown) {
    qelPanelSwitch::setFlags(m_deleteButton, xuiNode::kNodeFlagsUpdateRenderEvents, shown);
}
