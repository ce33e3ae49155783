// The player list box: where moves, selections and clicks put the selection and the window, the
// delete button and the arrows following them, the keys it takes, and the rows it draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingPlatform.h"
#include "WidgetFixtures.h"
#include "qelAllButton.h"
#include "qelListBox.h"
#include "xuiContainer.h"

namespace {

using Selection = qelListBox::Selection;
constexpr int32_t kUp = qelListBox::kMoveUp;
constexpr int32_t kDown = qelListBox::kMoveDown;

// A Selection reads {selected row, top row of the window}, and the window here shows six rows. A
// move changes the row by one and shifts the top just enough to keep the row between top and top +
// 5. Down from {5, 0} gives row 6, past 0 + 5, so the top becomes 1; Up from {4, 4} gives row 3
// and the top follows it to 3.
TEST(ListBoxRulesTest, MovesKeepTheSelectionInViewAndStopAtTheEnds) {
    struct Case {
        const char *name;
        Selection from;
        int32_t move;
        int32_t rows;
        Selection to;
    };
    // Several cases must come back unchanged: both ends of the list, no selection (-1), an empty
    // list and kMoveNone. Down from {-1, 0} in particular must not turn into a selection of row 0.
    const Case cases[] = {
        {"up inside the view", {9, 4}, kUp, 10, {8, 4}},
        {"down back inside the view", {8, 4}, kDown, 10, {9, 4}},
        {"up past the top scrolls", {4, 4}, kUp, 10, {3, 3}},
        {"up from the first row", {0, 0}, kUp, 10, {0, 0}},
        {"down past the window scrolls", {5, 0}, kDown, 10, {6, 1}},
        {"down from the last row", {9, 4}, kDown, 10, {9, 4}},
        {"down without a selection", {-1, 0}, kDown, 10, {-1, 0}},
        {"down in an empty list", {0, 0}, kDown, 0, {0, 0}},
        {"no move", {3, 1}, qelListBox::kMoveNone, 10, {3, 1}},
    };
    for (const Case &c : cases) EXPECT_EQ(qelListBox::applyMove(c.from, c.move, c.rows, 6), c.to) << c.name;
}

// The row is y / 20 plus the window's top, with the point counted from the list's own corner. y 60
// gives 60 / 20 = 3, which is why a shared edge belongs to the lower row, and y 5 with top 2 gives
// 0 + 2 = 2. The answer -1 means that the point names no row.
TEST(ListBoxRulesTest, ClicksFindTheRowWhoseBandHoldsThePoint) {
    struct Case {
        const char *name;
        int32_t x, y;
        Selection view;
        int32_t row;
    };
    // Rows 20 high, 100 wide, 6 of 8 shown.
    const Case cases[] = {
        {"inside the first row", 5, 5, {0, 0}, 0},
        {"the edge of rows 2 and 3 gives the lower row", 50, 60, {0, 0}, 3},
        {"the band's right edge belongs to it", 100, 5, {0, 0}, 0},
        {"right of the band", 101, 5, {0, 0}, -1},
        {"below the last shown row", 5, 125, {0, 0}, -1},
        {"counted from the window's top", 5, 5, {3, 2}, 2},
        {"below the last row of a scrolled list", 5, 121, {7, 2}, -1},
    };
    for (const Case &c : cases) EXPECT_EQ(qelListBox::rowAt(c.x, c.y, 100, 20, c.view, 8, 6), c.row) << c.name;
    EXPECT_EQ(qelListBox::rowAt(5, 30, 100, 20, {0, 0}, 2, 6), 1);
    // 45 / 20 = 2 would still fit a window of six, but the list ends at row 1, so the row count
    // limits the answer as well as the window does.
    EXPECT_EQ(qelListBox::rowAt(5, 45, 100, 20, {0, 0}, 2, 6), -1) << "past the last row of a short list";
}

TEST(ListBoxRulesTest, TheDeleteButtonAndTheArrows) {
    // Band 30, button 10, lines 20: centred 10 down, one line per row from the top.
    EXPECT_EQ(qelListBox::deleteButtonOffset(30, 10, 20, {0, 0}), 10);
    // The offset is (band - button) / 2 + line * (row - top), here (30 - 10) / 2 + 20 * (3 - 1) =
    // 50. It is not clamped: a row two above the top gives 10 - 40 = -30.
    EXPECT_EQ(qelListBox::deleteButtonOffset(30, 10, 20, {3, 1}), 50);
    EXPECT_EQ(qelListBox::deleteButtonOffset(30, 10, 20, {0, 2}), -30) << "above the window when scrolled out";
    EXPECT_EQ(qelListBox::deleteButtonOffset(31, 10, 20, {0, 0}), 10) << "truncated";

    // An arrow is disabled when both flags are true. In the other cases a disabled arrow returns
    // to normal while normal and hover are kept, so refreshing the arrows does not wipe out the
    // hover under the mouse.
    EXPECT_EQ(qelListBox::arrowState(xuiButton::kNormal, true, true), xuiButton::kDisabled);
    EXPECT_EQ(qelListBox::arrowState(xuiButton::kNormal, false, true), xuiButton::kNormal);
    EXPECT_EQ(qelListBox::arrowState(xuiButton::kDisabled, true, false), xuiButton::kNormal);
    EXPECT_EQ(qelListBox::arrowState(xuiButton::kDisabled, false, true), xuiButton::kNormal);
    EXPECT_EQ(qelListBox::arrowState(xuiButton::kHover, true, false), xuiButton::kHover);
}

xuiEvent key(xuiEventType type, int32_t symbol) { return keyEvent(type, symbol); }

// A select-player dialog: the box at (10, 20), 200 x 200, rows from (5, 10) every 20 pixels, 30
// high, 150 wide, the arrows and the delete button beside it.
struct Dialog {
    Dialog() {
        box = add(new qelListBox);
        box->setRect(10, 20, 200, 200, false);
        box->setListOffset(5, 10);
        box->setLineHeight(20);
        box->setRowBandHeight(30);
        box->setRowWidth(150);
        up = add(new qelAllButton);
        down = add(new qelAllButton);
        remove = add(new qelAllButton);
        // Just the size counts here, because drawing the box gives the button its position.
        remove->setRect(0, 0, 16, 10, false);
        // Hidden at the start, so a test that later finds the button shown knows that adding a row
        // did it.
        remove->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
        // The down arrow is the first argument. Swapping the two would still compile, as both have
        // the same type.
        box->setArrows(down, up);
        box->setDeleteButton(remove);
    }
    template <class T>
    T *add(T *node) {
        panel.addChild(node);
        return node;
    }
    // Values start at 1 while indexes start at 0, so row i holds i + 1. The name ends in a single
    // digit character, which limits n to 10 for readable names. The last argument, 0, leaves these
    // rows without an icon in the drawing test.
    void addRows(int n) {
        for (int i = 0; i < n; ++i) box->addRow(u"player" + std::u16string(1, char16_t(u'0' + i)), i + 1, 0);
    }
    std::vector<int32_t> values() const {
        std::vector<int32_t> out;
        for (const qelListBoxRow &row : box->rows()) out.push_back(row.value);
        return out;
    }
    std::vector<bool> highlights() const {
        std::vector<bool> out;
        for (const qelListBoxRow &row : box->rows()) out.push_back(row.highlighted);
        return out;
    }

    // Members are built in this order and destroyed in reverse, so the platform exists before the
    // panel and the widgets and outlives the panel.
    RecordingPlatform platform;
    xuiContainer panel;
    qelListBox *box;
    qelAllButton *up;
    qelAllButton *down;
    qelAllButton *remove;
};

TEST(ListBoxTest, SelectingScrollsTheRowIntoViewAndHighlightsOnlyIt) {
    Dialog d;
    EXPECT_EQ(d.box->selectedIndex(), -1) << "empty";
    d.addRows(10);
    EXPECT_EQ(d.box->selectedIndex(), -1) << "rows but nothing selected";
    d.box->scroll(qelListBoxInterface::Direction::Down);
    EXPECT_EQ(d.box->selectedIndex(), -1) << "arrows do nothing before a selection";
    d.box->select(9);
    EXPECT_EQ(d.box->selection(), (Selection{9, 4}));
    EXPECT_EQ(d.box->selectedText(), u"player9");
    EXPECT_EQ(d.highlights(), (std::vector<bool>{false, false, false, false, false, false, false, false, false, true}));
    // Selecting does not scroll step by step from the current window. Moving up from {9, 4} would
    // end at {3, 3}, but select(3) gives top 0, the smallest top that still shows row 3, just as
    // select(9) gives 9 - 5 = 4.
    d.box->select(3);
    EXPECT_EQ(d.box->selection(), (Selection{3, 0}));
    d.box->select(42);
    EXPECT_EQ(d.box->selection(), (Selection{9, 4})) << "past the last row stops on it";
    EXPECT_EQ(d.box->pendingMove(), qelListBox::kMoveNone);
}

TEST(ListBoxTest, TheDeleteButtonComesWithTheFirstRowAndGoesWithTheLast) {
    Dialog d;
    d.box->addRow(u"Ann", 1, 2);
    // Comparing the masked flags with the whole mask demands that each of its bits is set; a
    // button with just some of them would fail.
    EXPECT_EQ(d.remove->flags() & xuiNode::kNodeFlagsUpdateRenderEvents, xuiNode::kNodeFlagsUpdateRenderEvents);
    d.box->addRow(u"Bob", 2, 1);
    // removeRow returns the number of rows left, so an unchanged 2 shows that nothing was removed.
    EXPECT_EQ(d.box->removeRow(5), 2) << "an index that names no row removes nothing";
    EXPECT_EQ(d.box->removeRow(0), 1);
    EXPECT_EQ(d.remove->flags() & xuiNode::kNodeFlagsUpdateRenderEvents, xuiNode::kNodeFlagsUpdateRenderEvents);
    EXPECT_EQ(d.box->removeRow(0), 0);
    EXPECT_EQ(d.remove->flags() & xuiNode::kNodeFlagsUpdateRenderEvents, 0);
}

TEST(ListBoxTest, AfterADeleteTheRowsKeepTheirPositionsAndANewRowRepeatsNone) {
    Dialog d;
    d.addRows(4);
    d.box->select(1);
    // The application deletes the selected player, then moves the selection up.
    d.box->removeRow(d.box->selectedIndex());
    // removeRow leaves the selected index as it was, so the caller has to follow it with this
    // move: index 1 becomes 0.
    d.box->scroll(qelListBoxInterface::Direction::Up);
    EXPECT_EQ(d.box->selectedIndex(), 0);
    EXPECT_EQ(d.box->selectedText(), u"player0");
    EXPECT_EQ(d.values(), (std::vector<int32_t>{1, 2, 3}));
    // The removal closed the gap in the values, turning 1, 3, 4 into 1, 2, 3. That is what keeps
    // rowCount() + 1 = 4 unique; without the renumbering the last old row would hold 4 as well.
    d.box->addRow(u"new", d.box->rowCount() + 1, 0);
    EXPECT_EQ(d.values(), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(d.box->indexOf(u"player3"), 2);
    EXPECT_EQ(d.box->rowValue(2), 3);

    // Deleting the last row leaves the selection on the row above it.
    d.box->select(3);
    // Index 3 now lies one past the three rows left. The move up brings it to 2, which is player3;
    // had the removal already stepped back, the move would land on player2.
    d.box->removeRow(3);
    d.box->scroll(qelListBoxInterface::Direction::Up);
    EXPECT_EQ(d.box->selectedText(), u"player3");
    EXPECT_EQ(d.highlights(), (std::vector<bool>{false, false, true}));
}

TEST(ListBoxTest, KeysAndClicks) {
    Dialog d;
    d.addRows(8);
    d.box->select(0);
    // The steps run in order on one box, so each expected selection depends on the steps before
    // it.
    struct Step {
        const char *name;
        xuiEvent event;
        bool consumed;
        int32_t selected;
    };
    // Box at (10, 20), rows from y 30, 20 apart.
    const Step steps[] = {
        {"Down", key(xuiEventKeyDown, qelListBox::kKeyDown), true, 1},
        {"Down released", key(xuiEventKeyUp, qelListBox::kKeyDown), true, 1},
        {"another key pressed", key(xuiEventKeyDown, 'a'), false, 1},
        {"another key released", key(xuiEventKeyUp, 'a'), true, 1},
        {"click on the edge of rows 2 and 3", mouseDown(50, 90), true, 3},
        {"click below the last shown row", mouseDown(50, 200), true, 3},
        {"click outside", mouseDown(300, 70), false, 3},
        {"right button", mouseDown(50, 35, 3), false, 3},
        {"Down held", key(xuiEventKeyDown, qelListBox::kKeyDown), true, 4},
        {"a click on row 2 while Down is held", mouseDown(50, 75), true, 3},
        {"Down released", key(xuiEventKeyUp, qelListBox::kKeyDown), true, 3},
        {"a click on row 1", mouseDown(50, 55), true, 1},
        {"Up", key(xuiEventKeyDown, qelListBox::kKeyUp), true, 0},
        {"Up at the top", key(xuiEventKeyDown, qelListBox::kKeyUp), true, 0},
    };
    // A click at y 90 gives (90 - 30) / 20 = row 3, while y 200 gives 8, outside the six shown
    // rows, yet is consumed because it lies inside the box. With Down still held, a click on row 2
    // ends on 3: the clicked row plus the step of the held key. After the release a click on row 1
    // stays on 1.
    for (const Step &s : steps) {
        EXPECT_EQ(d.box->handleEvent(s.event), s.consumed) << s.name;
        EXPECT_EQ(d.box->selectedIndex(), s.selected) << s.name;
    }
}

TEST(ListBoxTest, ArrowsFollowTheEnds) {
    Dialog d;
    d.addRows(3);
    d.box->select(0);
    d.box->updateArrowButtons(true);
    EXPECT_EQ(d.up->state(), xuiButton::kDisabled);
    EXPECT_EQ(d.down->state(), xuiButton::kNormal);
    d.box->select(2);
    d.box->updateArrowButtons(true);
    EXPECT_EQ(d.up->state(), xuiButton::kNormal);
    EXPECT_EQ(d.down->state(), xuiButton::kDisabled);
    d.box->updateArrowButtons(false);
    EXPECT_EQ(d.down->state(), xuiButton::kNormal);
    // Rows go from the highest index down, each removal followed by a move up, so the selection
    // passes from 2 to 1 to 0. The single row left is the first and the last at once, which must
    // disable both arrows.
    for (int32_t row : {2, 1}) {
        d.box->removeRow(row);
        d.box->scroll(qelListBoxInterface::Direction::Up);
    }
    d.box->updateArrowButtons(true);
    EXPECT_EQ(d.up->state(), xuiButton::kDisabled) << "one row";
    EXPECT_EQ(d.down->state(), xuiButton::kDisabled) << "one row";
}

TEST(ListBoxTest, DrawingPlacesTheDeleteButtonBesideTheSelectionAndTheRows) {
    Dialog d;
    TestImage iconImage(12, 16), highlightImage(150, 20);
    xuiTexture icon(iconImage.get()), highlight(highlightImage.get());
    d.box->setGenderIcon(1, &icon);
    d.box->setHighlight(&highlight);
    d.addRows(8);
    d.box->addRow(u"Bob", 9, 1);
    // Nine rows with six shown put row 8 at the bottom of a window whose top is 8 - 5 = 3, so the
    // selection is drawn five lines down.
    d.box->select(8);
    TargetContext target;
    d.box->render(target.context);
    // Box (10, 20), list offset (5, 10), width 150, band 30, button 16 x 10, selection 8 at top 3.
    EXPECT_EQ(d.remove->rect(), xuiRect(10 + 150 - 16, 20 + 10 + 2 + 10 + 20 * 5, 16, 10));

    const std::vector<RecordedQuad> highlights = d.platform.quadsOf(highlightImage.get());
    ASSERT_EQ(highlights.size(), 1u);
    EXPECT_EQ(highlights[0].x(), 15.0f);
    EXPECT_EQ(highlights[0].y(), 30.0f + 20 * 5) << "the selected row, fifth below the window's top";
    const std::vector<RecordedQuad> icons = d.platform.quadsOf(iconImage.get());
    ASSERT_EQ(icons.size(), 1u) << "only Bob's row has an icon";
    // The icon is 16 high in a band of 30, and (30 - 16) / 2 = 7.
    EXPECT_EQ(icons[0].y(), 30.0f + 20 * 5 + 7) << "centred in the band";
}

}  // namespace
