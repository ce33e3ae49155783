// The word search's grid without a window: directions, the word list, tracing, placing, reading
// a drag, and generation over many seeds (every placed word where it was recorded, no hidden or
// filter word readable from a filler letter, the scrub ending on word lists it cannot satisfy).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedRandom.h"
#include "qelWordSearchRules.h"

namespace {

using R = qelWordSearchRules;
using Cell = R::Cell;

// A grid whose rows are given as text; '.' is an empty cell.
R gridOf(const std::vector<std::u16string> &rows) {
    R rules(int32_t(rows[0].size()), int32_t(rows.size()));
    for (int32_t r = 0; r < rules.rows(); ++r)
        for (int32_t c = 0; c < rules.columns(); ++c)
            if (rows[size_t(r)][size_t(c)] != u'.') rules.setLetter({c, r}, rows[size_t(r)][size_t(c)]);
    return rules;
}

char16_t folded(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }

// Whether the word reads in a straight line from the cell, ignoring case, through a filler cell.
bool readsThroughFiller(const R &rules, const std::u16string &word, Cell start, int32_t direction) {
    const Cell d = R::step(direction);
    bool filler = false;
    for (size_t k = 0; k < word.size(); ++k) {
        const Cell at{start.column + d.column * int32_t(k), start.row + d.row * int32_t(k)};
        if (!rules.inside(at) || folded(rules.letter(at)) != folded(word[k])) return false;
        filler = filler || !rules.isWordCell(at);
    }
    return filler;
}

TEST(WordSearchRulesTest, DirectionBetweenTwoCells) {
    struct Case {
        Cell to;
        int32_t direction;
    };
    const Case cases[] = {
        {{5, 2}, R::kNorth},     {{8, 2}, R::kNorthEast}, {{9, 5}, R::kEast},
        {{7, 7}, R::kSouthEast}, {{5, 9}, R::kSouth},     {{4, 6}, R::kSouthWest},
        {{0, 5}, R::kWest},      {{2, 2}, R::kNorthWest}, {{7, 6}, R::kOffLine /* a knight's move */},
        {{5, 5}, R::kSameCell},
    };
    for (const Case &c : cases)
        EXPECT_EQ(R::directionBetween({5, 5}, c.to), c.direction) << c.to.column << "," << c.to.row;
}

TEST(WordSearchRulesTest, WordListSplitAtCommasWithoutEmptyOrRepeatedWords) {
    struct Case {
        const char16_t *text;
        std::vector<std::u16string> words;
    };
    const Case cases[] = {
        {u"APPLE,RIVER,CASTLE", {u"APPLE", u"RIVER", u"CASTLE"}},
        {u"APPLE,,RIVER,", {u"APPLE", u"RIVER"}},
        {u"SUN,MOON,SUN", {u"SUN", u"MOON"}},
        {u"", {}},
    };
    for (const Case &c : cases) EXPECT_EQ(R::candidates(c.text), c.words) << std::string(c.text, c.text + 0);
    for (const std::u16string &word : R::filterWords()) EXPECT_GE(word.size(), 3u);
}

TEST(WordSearchRulesTest, TraceBendsRevisitsIgnoresCaseAndNeverStepsStraightDown) {
    const R rules = gridOf({
        u"CAT.",
        u"..o.",
        u"..D.",
        u"X...",
        u"Y...",
    });
    struct Case {
        const char16_t *word;
        Cell start;
        bool traced;
    };
    const Case cases[] = {
        {u"CAT", {0, 0}, true},    // straight east
        {u"CAO", {0, 0}, true},    // bends south-east, lower case
        {u"CATA", {0, 0}, true},   // comes back to the A
        {u"cat", {0, 0}, true},    // ignoring case
        {u"TOD", {2, 0}, false},   // the D is straight below the o
        {u"DOT", {2, 2}, true},    // straight up is allowed
        {u"XY", {0, 3}, false},    // straight down
        {u"YX", {0, 4}, true},     // straight up
        {u"CATS", {0, 0}, false},  // runs into empty and outside cells
    };
    for (const Case &c : cases)
        EXPECT_EQ(rules.traceWord(c.word, c.start), c.traced) << std::u16string(c.word).size() << " letters";
}

TEST(WordSearchRulesTest, FailingTraceOnAGridOfOneLetterEnds) {
    // Every path of A's branches seven ways at each step: only a trace that remembers where it
    // failed ends on a word of eighteen letters.
    R rules(R::kMaxSide, R::kMaxSide);
    for (int32_t r = 0; r < rules.rows(); ++r)
        for (int32_t c = 0; c < rules.columns(); ++c) rules.setLetter({c, r}, u'A');
    EXPECT_FALSE(rules.traceWord(u"AAAAAAAAAAAAAAAAAB", {9, 9}));
}

TEST(WordSearchRulesTest, WordsCrossOnlyOnTheSameLetter) {
    SeededRandom random(3);
    R rules(8, 8);
    rules.placeWord(u"CASTLE", {1, 2}, R::kEast, random);
    EXPECT_TRUE(rules.canPlaceWord({2, 1}, u"PASTA", R::kSouth)) << "crosses on the A";
    EXPECT_FALSE(rules.canPlaceWord({4, 0}, u"PASTA", R::kSouth)) << "would put an S on the T";
    EXPECT_FALSE(rules.canPlaceWord({2, 1}, u"PaSTA", R::kSouth)) << "another case is another letter";
    EXPECT_FALSE(rules.canPlaceWord({5, 0}, u"PASTA", R::kEast)) << "runs off the grid";
    rules.placeWord(u"RIVER", {6, 6}, R::kWest, random);
    EXPECT_EQ(rules.letter({6, 6}), u'R');
    EXPECT_EQ(rules.letter({2, 6}), u'R');
    EXPECT_EQ(rules.placed().at(u"RIVER").cells, (std::vector<int32_t>{54, 53, 52, 51, 50}));
    EXPECT_EQ(folded(rules.glyph({3, 6})), u'E') << "the glyph is the letter in some case";
}

TEST(WordSearchRulesTest, DragReadsOnlyThePlacedCellsInTheirDirection) {
    SeededRandom random(4);
    R rules(10, 10);
    rules.placeWord(u"RIVER", {2, 1}, R::kEast, random);
    // The same letters once more, as filler, two rows down.
    for (int32_t k = 0; k < 5; ++k) rules.setLetter({2 + k, 3}, u"RIVER"[k]);
    struct Case {
        const char *name;
        Cell from, to;
        int32_t direction;
        bool found;
    };
    const Case cases[] = {
        {"forwards", {2, 1}, {6, 1}, R::kEast, true},
        {"read backwards as the release does", {6, 1}, {2, 1}, R::kWest, false},
        {"one cell beyond", {2, 1}, {7, 1}, R::kEast, false},
        {"one cell short", {2, 1}, {5, 1}, R::kEast, false},
        {"the same letters elsewhere", {2, 3}, {6, 3}, R::kEast, false},
        {"a single cell", {2, 1}, {2, 1}, R::kSameCell, false},
        {"from outside the grid", {-1, 1}, {6, 1}, R::kEast, false},
    };
    for (const Case &c : cases) EXPECT_EQ(rules.wordAlong(c.from, c.to, c.direction) == u"RIVER", c.found) << c.name;
}

// Generation as a level does it, over many seeds and two grid shapes.
TEST(WordSearchRulesTest, GeneratedGridsHoldEveryWordWhereRecordedAndNoForbiddenWord) {
    const std::vector<std::u16string> words = R::candidates(
        u"APPLE,RIVER,CASTLE,LANTERN,Meadow,BRIDGE,CANDLE,GARDEN,HARBOUR,ORCHARD,WILLOW,SUNRISE,XYLOPHONES");
    const std::vector<std::u16string> filter = R::filterWords();
    struct Shape {
        int32_t columns, rows;
    };
    for (const Shape shape : {Shape{10, 10}, Shape{12, 6}}) {
        for (uint32_t seed = 1; seed <= 150; ++seed) {
            SeededRandom random(seed);
            R rules(shape.columns, shape.rows);
            const std::vector<std::u16string> listed = rules.generate(words, filter, random);
            SCOPED_TRACE(testing::Message() << shape.columns << "x" << shape.rows << " seed " << seed);
            ASSERT_EQ(listed.size(), size_t(R::kMaxWords));
            EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
            for (const auto &[word, placement] : rules.placed()) {
                EXPECT_LT(word.size(), size_t(std::max(shape.columns, shape.rows)));
                ASSERT_EQ(placement.cells.size(), word.size());
                const Cell first = rules.cellOf(placement.cells.front());
                const Cell d = R::step(placement.direction);
                for (size_t k = 0; k < word.size(); ++k) {
                    EXPECT_EQ(placement.cells[k],
                              rules.index({first.column + d.column * int32_t(k), first.row + d.row * int32_t(k)}));
                    EXPECT_EQ(rules.letter(rules.cellOf(placement.cells[k])), word[k]);
                    EXPECT_TRUE(rules.isWordCell(rules.cellOf(placement.cells[k])));
                }
                EXPECT_EQ(rules.wordAlong(first, rules.cellOf(placement.cells.back()), placement.direction), word);
            }
            for (int32_t i = 0; i < shape.columns * shape.rows; ++i) {
                const Cell cell = rules.cellOf(i);
                const char16_t letter = rules.letter(cell);
                ASSERT_TRUE((letter >= u'A' && letter <= u'Z') || (letter >= u'a' && letter <= u'z') ||
                            rules.isWordCell(cell));
                if (!rules.isWordCell(cell)) {
                    EXPECT_FALSE(rules.placedWordAt(cell)) << "a hidden word traced from filler " << i;
                    EXPECT_FALSE(rules.filterWordAt(cell)) << "a filter word traced from filler " << i;
                }
                for (const std::u16string &word : filter)
                    for (int32_t direction = 0; direction < 8; ++direction)
                        EXPECT_FALSE(readsThroughFiller(rules, word, cell, direction)) << "a filter word at " << i;
            }
        }
    }
}

TEST(WordSearchRulesTest, WordsThatCannotBeFoundAreLeftOut) {
    SeededRandom random(9);
    R rules(10, 10);
    rules.generate({u"X", u"ABCDEFGHIJ", u"ABCDEFGHI"}, {}, random);
    EXPECT_FALSE(rules.placed().contains(u"X")) << "a single cell is never a drag";
    EXPECT_FALSE(rules.placed().contains(u"ABCDEFGHIJ")) << "as long as the grid";
    EXPECT_TRUE(rules.placed().contains(u"ABCDEFGHI"));
}

TEST(WordSearchRulesTest, ScrubThatCannotBeSatisfiedEnds) {
    // Every letter is a filter word: no filler letter can pass, and the scrub still ends.
    std::vector<std::u16string> everyLetter;
    for (char16_t c = u'A'; c <= u'Z'; ++c) everyLetter.emplace_back(1, c);
    SeededRandom random(2);
    R rules(5, 5);
    rules.generate({u"OWL"}, everyLetter, random);
    EXPECT_TRUE(rules.placed().contains(u"OWL"));
}

}  // namespace
