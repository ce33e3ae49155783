// The high-score table: where a new game goes, which rows a scroll shows, the arrows, the rows
// of a deleted player, the rank titles from the map's labels and the time cell.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "RecordingPlatform.h"
#include "WidgetFixtures.h"
#include "qelHScoreRow.h"
#include "qelHScoreTable.h"
#include "qelQuenthiraMap.h"
#include "xuiButton.h"
#include "xuiDeleteLater.h"
#include "xuiImage.h"
#include "xuiLabel.h"

namespace {

// Checks the table's rules first as static functions on plain numbers, then through a real table
// with arrow buttons. A submitted record is matched to a row by its file and its number of games
// played, placed by score, and becomes a child control that is shown only while it lies in the
// ten-row window. Scrolling and removing rows both move that window and refresh the arrows. Rank
// titles and gender icons come from objects the test owns and hands to the table by pointer.
constexpr xuiButton::State kOff = xuiButton::kDisabled;
constexpr xuiButton::State kOn = xuiButton::kNormal;

TEST(HScoreTableRulesTest, ScrollingAndArrows) {
    struct Case {
        const char *name;
        int32_t first, delta, n;
        int32_t scrolled;
        qelHScoreTable::Arrows arrows;
    };
    // The first row stays between 0 and the larger of 0 and n - 10. With 11 rows the limit is 1,
    // so 1 + 1 falls back to 1; with 8 rows the limit is 0, so a window left at 5 returns to the
    // top.
    const Case cases[] = {
        {"ten rows: no arrows", 0, 1, 10, 0, {false, kOff, kOff}},
        {"eleven rows at the top", 0, 0, 11, 0, {true, kOff, kOn}},
        {"eleven rows, one down", 0, 1, 11, 1, {true, kOn, kOff}},
        {"no further than the last ten", 1, 1, 11, 1, {true, kOn, kOff}},
        {"twelve rows in the middle", 0, 1, 12, 1, {true, kOn, kOn}},
        {"not above the top", 0, -1, 12, 0, {true, kOff, kOn}},
        {"rows removed under the window", 5, 0, 8, 0, {false, kOff, kOff}},
    };
    for (const Case &c : cases) {
        // The arrows are worked out from the row after scrolling, not from c.first, because an
        // arrow goes off as soon as its end is reached.
        const int32_t first = qelHScoreTable::scrolledFirst(c.first, c.delta, c.n);
        EXPECT_EQ(first, c.scrolled) << c.name;
        EXPECT_EQ(qelHScoreTable::arrowStates(first, c.n), c.arrows) << c.name;
    }
}

// The scores are given from high to low, and the result is the index where the new one is
// inserted. For 500 in {900, 500, 100}, two scores are at least as high, so the index is 2.
TEST(HScoreTableRulesTest, ANewScoreGoesBelowEveryScoreAtLeastAsHigh) {
    EXPECT_EQ(qelHScoreTable::insertPosition({}, 5), 0u);
    EXPECT_EQ(qelHScoreTable::insertPosition({900, 500, 100}, 600), 1u);
    EXPECT_EQ(qelHScoreTable::insertPosition({900, 500, 100}, 500), 2u) << "an equal score goes below";
    EXPECT_EQ(qelHScoreTable::insertPosition({900, 500, 100}, 1000), 0u);
    EXPECT_EQ(qelHScoreTable::insertPosition({900, 500, 100}, 50), 3u);
}

TEST(HScoreTableRulesTest, TheTimeCell) {
    // 3725.9 seconds are 1 hour, 2 minutes and 5.9 seconds, and the fraction is cut off rather
    // than rounded.
    EXPECT_EQ(qelHScoreRow::formatTime(3725.9f), u"01:02:05");
    EXPECT_EQ(qelHScoreRow::formatTime(0.0f), u"00:00:00");
    // Hours are padded to two digits but not limited to them: 360000 / 3600 is 100. Negative times
    // and NaN both read as zero.
    EXPECT_EQ(qelHScoreRow::formatTime(360000.0f), u"100:00:00");
    EXPECT_EQ(qelHScoreRow::formatTime(-5.0f), u"00:00:00");
    EXPECT_EQ(qelHScoreRow::formatTime(std::numeric_limits<float>::quiet_NaN()), u"00:00:00");
}

// The file serves as both id and name. Gender is left as the record sets it, so a test about icons
// has to fill it in.
qelHighScoreRecord game(const char16_t *file, int32_t gamesPlayed, int32_t score) {
    qelHighScoreRecord data;
    data.id = file;
    data.name = file;
    data.gamesPlayed = gamesPlayed;
    data.score = score;
    return data;
}

// The arrows are declared before the table that points to them, so they are destroyed after it.
// The destructor's body runs before any member goes, which means deferred rows are deleted while
// the platform and the table still exist.
struct Table {
    Table() {
        table.setRect(0, 100, 800, 300, false);
        table.setRowHeight(25);
        table.setArrow(qelHScoreTable::kArrowUp, &up);
        table.setArrow(qelHScoreTable::kArrowDown, &down);
    }
    // Replaced rows are deleted at the end of a frame.
    ~Table() { xuiDeleteDeferred(); }
    // Writes each row as id, games played and hundreds of the score, so 700 after one game gives
    // "save1.kqe:1:7". Both numbers become a single character, which holds only for 0 to 9 games
    // and scores from 0 to 999.
    std::vector<std::u16string> order() const {
        std::vector<std::u16string> out;
        for (const qelHighScoreRecord &row : table.rows()) {
            out.push_back(row.id + u":" + std::u16string(1, char16_t(u'0' + row.gamesPlayed)) + u":" +
                          std::u16string(1, char16_t(u'0' + row.score / 100)));
        }
        return out;
    }
    RecordingPlatform platform;
    xuiButton up, down;
    qelHScoreTable table;
};

TEST(HScoreTableTest, SubmittedGamesStaySortedAndAGameKeepsItsBestScore) {
    Table t;
    t.table.submitScore(game(u"save0.kqe", 1, 500));
    t.table.submitScore(game(u"save1.kqe", 1, 700));
    t.table.submitScore(game(u"save2.kqe", 1, 500));
    EXPECT_EQ(t.order(), (std::vector<std::u16string>{u"save1.kqe:1:7", u"save0.kqe:1:5", u"save2.kqe:1:5"}));
    t.table.submitScore(game(u"save0.kqe", 1, 400));
    t.table.submitScore(game(u"save0.kqe", 1, 500));
    EXPECT_EQ(t.order(), (std::vector<std::u16string>{u"save1.kqe:1:7", u"save0.kqe:1:5", u"save2.kqe:1:5"}))
        << "a lower or equal score of the same game changes nothing";
    // A better score replaces the game's old row and is placed anew: save2 rises from last to
    // first, and there are still three rows.
    t.table.submitScore(game(u"save2.kqe", 1, 900));
    EXPECT_EQ(t.order(), (std::vector<std::u16string>{u"save2.kqe:1:9", u"save1.kqe:1:7", u"save0.kqe:1:5"}));
    t.table.submitScore(game(u"save2.kqe", 2, 100));
    EXPECT_EQ(t.table.rows().size(), 4u) << "another game of the same player is a row of its own";

    // Removal goes by file alone, so both games of save2 disappear, the one with 900 and the one
    // with 100.
    t.table.removePlayerRows(u"save2.kqe");
    EXPECT_EQ(t.order(), (std::vector<std::u16string>{u"save1.kqe:1:7", u"save0.kqe:1:5"}));
}

TEST(HScoreTableTest, TheWindowShowsTenRowsAndTheArrowsMoveIt) {
    Table t;
    // Distinct games played keep the eleven games of one player as separate rows. The falling
    // scores, 1000 to 990, put each new row at the end, so child i is also row i.
    for (int32_t i = 0; i < 11; ++i) t.table.submitScore(game(u"save0.kqe", i, 1000 - i));
    const std::vector<xuiControl *> &rows = t.table.children();
    EXPECT_EQ(rows[0]->flags() & xuiNode::kNodeFlagsUpdateRenderEvents, xuiNode::kNodeFlagsUpdateRenderEvents);
    // The tenth row starts at 9 * 25 = 225, measured from the table's top and not from the screen,
    // where the table stands at 100.
    EXPECT_EQ(rows[9]->rect(), xuiRect(0, 225, 800, 25));
    EXPECT_EQ(rows[10]->flags() & xuiNode::kNodeFlagsUpdateRenderEvents, 0);
    EXPECT_EQ(t.up.state(), kOff);
    EXPECT_EQ(t.down.state(), kOn);
    EXPECT_EQ(t.down.flags() & xuiNode::kNodeFlagsUpdateRenderEvents, xuiNode::kNodeFlagsUpdateRenderEvents);
    t.table.scroll(1);
    EXPECT_EQ(rows[0]->flags() & xuiNode::kNodeFlagsUpdateRenderEvents, 0);
    // With the first row scrolled out, the eleventh moves into the last place of the window and
    // takes the rectangle the tenth row had.
    EXPECT_EQ(rows[10]->rect(), xuiRect(0, 225, 800, 25));
    EXPECT_EQ(t.up.state(), kOn);
    EXPECT_EQ(t.down.state(), kOff);
    t.table.removePlayerRows(u"save0.kqe");
    EXPECT_TRUE(t.table.rows().empty());
    EXPECT_EQ(t.up.flags() & xuiNode::kNodeFlagsUpdateRenderEvents, 0) << "no arrows without more than ten rows";
}

TEST(HScoreTableTest, RanksAreNamedByTheMapsLabels) {
    Table t;
    qelQuenthiraMap map;
    xuiLabel first, last;
    first.setCaption(u"Novice");
    last.setCaption(u"Grand Master");
    map.setRankLabel(0, &first);
    map.setRankLabel(14, &last);
    // Asked before the map is set, a title is an empty string. The same answer covers an index
    // without a label and indexes outside 0 to 14, so callers need no check of their own.
    EXPECT_EQ(t.table.rankTitle(0), u"") << "no map yet";
    t.table.setRankTitles(&map);
    EXPECT_EQ(t.table.rankTitle(0), u"Novice");
    EXPECT_EQ(t.table.rankTitle(14), u"Grand Master");
    EXPECT_EQ(t.table.rankTitle(1), u"") << "a missing label";
    EXPECT_EQ(t.table.rankTitle(15), u"");
    EXPECT_EQ(t.table.rankTitle(-1), u"");
    EXPECT_EQ(map.location(), u"switzerland");
}

TEST(HScoreTableTest, ARowDrawsItsGenderIconInTheGenderColumnOnlyInsideATable) {
    Table t;
    TestImage maleImage(10, 10), genericImage(10, 10);
    xuiTexture male(maleImage.get()), generic(genericImage.get());
    xuiImage column;
    column.setRect(40, 0, 10, 10, false);
    t.table.setIcon(qelHScoreTable::kIconMale, &male);
    t.table.setIcon(qelHScoreTable::kIconGeneric, &generic);
    t.table.setGenderColumn(&column);
    qelHighScoreRecord data = game(u"save0.kqe", 1, 100);
    data.gender = 1;
    t.table.submitScore(data);
    data.gender = 7;
    // Changing the games played makes this a second row. With the same number, an equal score
    // would be ignored and the generic icon would never be drawn.
    data.gamesPlayed = 2;
    t.table.submitScore(data);
    TargetContext target;
    // The rows are rendered directly and not through the table, so the table's own top of 100 is
    // not added and the icons land at 0 and 25.
    for (xuiControl *row : t.table.children()) row->render(target.context);
    const std::vector<RecordedQuad> males = t.platform.quadsOf(maleImage.get());
    ASSERT_EQ(males.size(), 1u);
    EXPECT_EQ(males[0].x(), 40.0f);
    EXPECT_EQ(males[0].y(), 0.0f);
    const std::vector<RecordedQuad> generics = t.platform.quadsOf(genericImage.get());
    ASSERT_EQ(generics.size(), 1u) << "any other gender is generic";
    EXPECT_EQ(generics[0].y(), 25.0f);

    qelHScoreRow alone;
    alone.setGender(1);
    alone.render(target.context);
    // The platform keeps what was drawn before, so the count of one is the icon from the loop
    // above.
    EXPECT_EQ(t.platform.quadsOf(maleImage.get()).size(), 1u) << "a row outside a table draws nothing";
}

}  // namespace
