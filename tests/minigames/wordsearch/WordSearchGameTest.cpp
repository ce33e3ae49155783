// The word search over the real platform library on a grid built here: grids that cannot be
// played refused, the start's cells, letters and list, a scripted player that drags over every
// word (forwards and backwards) until the application is told once, drags that find nothing, the
// strike beside the right label when a listed word was left out, the hint's blink, pause, a reset
// in the middle of a hint, and a cell's fade and looks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PaintedTexture.h"
#include "RecordingApplication.h"
#include "RecordingScore.h"
#include "ScriptedRandom.h"
#include "WidgetFixtures.h"
#include "qelApplication.h"
#include "qelImage.h"
#include "qelWordSearchGame.h"
#include "qelWordSearchGameTile.h"
#include "qelWordSearchGameTiles.h"
#include "xuiDocument.h"
#include "xuiEvent.h"
#include "xuiLabel.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"
#include "zeb.h"

namespace {

using R = qelWordSearchRules;
using Cell = R::Cell;
using T = qelWordSearchGameTiles;

// Builds a whole word search screen from plain nodes, plays it with mouse events and a seeded
// random source, and reads the outcome from the rules, cells, labels and strikes. SetUp lays out
// the grid and its containers; start() then sets the words, hands the grid to the game and begins.
// Tests ask first() and last() where a word was hidden, drag() between those cells and let
// frames() pass the time for hints, the win delay and the fade. The two tests at the end work on a
// single cell without a game.
template <class Node>
Node *add(xuiContainer *parent, const char16_t *id) {
    auto *node = new Node();
    node->setId(id);
    node->setRect(0, 0, 1024, 768, false);
    parent->addChild(node);
    return node;
}

// Member order matters here: the textures are declared before the document, so they outlive the
// nodes that point to them. The application, score and random source come after it and are
// destroyed first.
class WordSearchGameTest : public ::testing::Test {
protected:
    static constexpr int32_t kCell = 20;
    static constexpr int32_t kLabels = 12;
    static constexpr xuiPoint kOrigin{100, 50};

    // Runs once for the whole suite, not for each test.
    static void SetUpTestSuite() {
        zebBind();
        zebStart();
    }
    static void TearDownTestSuite() { zebUnbind(); }

    void SetUp() override {
        // Gives every texture a colour of its own, for example 0xff000078 for the fourth (3 * 40 =
        // 120).
        for (size_t i = 0; i < textures.size(); ++i) paint(textures[i], kCell, kCell, 0xff000000u | uint32_t(i * 40));
        paint(stroke, kCell + 10, kCell + 10, 0xffffffff);
        paint(strike, 100, 4, 0xffff0000);
        game = new qelWordSearchGame();
        game->setRect(0, 0, 1024, 768, false);
        document.addChild(game);
        auto *pictures = add<xuiContainer>(game, u"pictures");
        picture = add<xuiImage>(pictures, u"minigame_alps");
        picture->setAlpha(0.5f);
        labels = add<xuiContainer>(game, u"labels");
        strikes = add<xuiContainer>(game, u"strokes");
        // Labels and strikes are made in pairs: the strike at an index belongs to the label at the
        // same index, which the tests rely on.
        for (int32_t i = 0; i < kLabels; ++i) {
            add<xuiLabel>(labels, u"label");
            add<qelImage>(strikes, u"strike")->setTexture(&strike);
        }
        grid = new T();
        grid->setRect(0, 0, 1024, 768, false);
        grid->rows = 10;
        grid->columns = 10;
        // Each of the six sets has its own normal texture, 0 to 5, while all share texture 6 for
        // found cells and 7 for the other normal look. No texture is given for kFoundOther.
        for (int32_t set = 0; set < 6; ++set) {
            grid->textures[size_t(set)][T::kNormal] = &textures[size_t(set)];
            grid->textures[size_t(set)][T::kFound] = &textures[6];
            grid->textures[size_t(set)][T::kNormalOther] = &textures[7];
        }
        grid->strokes = {&stroke, &stroke, &stroke, &stroke};
        shadows = add<xuiContainer>(grid, u"shadows");
        // One shadow for each cell of the 10 by 10 grid.
        for (int32_t i = 0; i < 100; ++i) add<xuiImage>(shadows, u"shadow")->setRect(0, 0, kCell, kCell, false);
        // The tiles container must stay the grid's second child, since the reset test reaches it
        // as childAt(1).
        add<xuiContainer>(grid, u"tiles");
        lines = add<xuiContainer>(grid, u"lines");
        add<xuiContainer>(grid, u"locked");
        game->addChild(grid);
        game->setOrigin(kOrigin);
        game->setOwner(&app);
        game->setScoreKeeper(&score);
        // The fixture is built anew for each test, so the source begins at the same seed each time
        // and equal words give equal grids.
        game->setRandom(random);
    }

    // Ends the game while the application, the score and the random source it was given still
    // exist.
    void TearDown() override { game->reset(); }

    // The words must be set before setLevelBoard(), which already refuses a grid when none of them
    // fits.
    void start(const std::u16string &words) {
        grid->text = words;
        game->setLevelBoard(grid);
        ASSERT_EQ(game->grid(), grid);
        game->start(u"alps");
        ASSERT_EQ(game->state(), qelWordSearchGame::kPlay);
    }

    // Advances in whole steps of dt, and float rounding may add one more step, so callers should
    // leave a margin around the moment they check.
    void frames(float seconds, float dt = 0.05f) {
        for (float t = 0; t < seconds; t += dt) xuiUpdateTraversal(dt).apply(&document);
    }

    // Presses on one cell, moves over the cells between to the other, releases there.
    void drag(Cell from, Cell to) {
        // A single motion event goes straight to the end cell, so finding a word this way also
        // shows that the game fills in the line between.
        game->handleEvent(mouseAt(xuiEventMouseButtonDown, game->centreOf(from), true));
        game->handleEvent(mouseAt(xuiEventMouseMotion, game->centreOf(to), true));
        game->handleEvent(mouseAt(xuiEventMouseButtonUp, game->centreOf(to), false));
    }

    // The label showing a word; null when none does.
    int32_t labelIndexOf(const std::u16string &word) const {
        // Hidden labels are passed over even when their caption matches; -1 is returned when no
        // visible label shows the word.
        for (int32_t i = 0; i < labels->childCount(); ++i)
            if (static_cast<xuiLabel *>(labels->childAt(i))->caption() == word &&
                labels->childAt(i)->hasFlags(xuiNode::kNodeFlagRender))
                return i;
        return -1;
    }

    // The placement holds cell indices, which cellOf() turns into column and row. A word leaves
    // placed() once found, so this has to be asked before the drag that finds it.
    Cell first(const std::u16string &word) const {
        return game->rules().cellOf(game->rules().placed().at(word).cells.front());
    }
    Cell last(const std::u16string &word) const {
        return game->rules().cellOf(game->rules().placed().at(word).cells.back());
    }

    std::array<xuiTexture, 8> textures;
    xuiTexture stroke, strike;
    xuiDocument document;
    qelWordSearchGame *game = nullptr;
    xuiImage *picture = nullptr;
    xuiContainer *labels = nullptr;
    xuiContainer *strikes = nullptr;
    xuiContainer *shadows = nullptr;
    xuiContainer *lines = nullptr;
    T *grid = nullptr;
    RecordingApplication app;
    RecordingScore score;
    SeededRandom random{7};
};

TEST_F(WordSearchGameTest, GridsThatCannotBePlayedAreRefused) {
    struct Case {
        const char *name;
        int32_t rows, columns;
        const char16_t *text;
        bool withCellTexture;
    };
    const Case cases[] = {
        {"no rows", 0, 10, u"OWL", true},
        {"more columns than a drag reads", 10, 20, u"OWL", true},
        {"no cell texture", 10, 10, u"OWL", false},
        {"no word that fits", 4, 4, u"X,LONGWORD,,", true},
    };
    // Every case sets all four properties, so nothing carries over from the one before. In the
    // last, LONGWORD has eight letters for a 4 by 4 grid, and neither X nor the empty entries
    // count as a playable word.
    for (const Case &c : cases) {
        grid->rows = c.rows;
        grid->columns = c.columns;
        grid->text = c.text;
        grid->textures[0][T::kNormal] = c.withCellTexture ? &textures[0] : nullptr;
        // Stderr is captured because a refusal must also say something there, not just leave the
        // game without a grid.
        testing::internal::CaptureStderr();
        game->setLevelBoard(grid);
        EXPECT_NE(testing::internal::GetCapturedStderr(), "") << c.name;
        EXPECT_EQ(game->grid(), nullptr) << c.name;
        EXPECT_FALSE(game->playsLevelBoard()) << c.name;
        game->start(u"alps");
        EXPECT_EQ(game->state(), qelWordSearchGame::kIdle) << c.name;
    }
}

TEST_F(WordSearchGameTest, StartBuildsTheCellsLettersAndAlphabeticalList) {
    start(u"OWL,MEADOW,RIVER,CASTLE,LAKE");
    ASSERT_EQ(game->cells().size(), 100u);
    EXPECT_TRUE(picture->hasFlags(xuiNode::kNodeFlagRender));
    for (int32_t i = 0; i < 100; ++i) {
        const qelWordSearchGameTile *cell = game->cells()[size_t(i)];
        const Cell at = game->rules().cellOf(i);
        // Cells lie edge to edge from the origin: column 3, row 2 stands at (100 + 60, 50 + 40) =
        // (160, 90), and its shadow at (154, 86).
        EXPECT_EQ(cell->rect(), (xuiRect{kOrigin.x + kCell * at.column, kOrigin.y + kCell * at.row, kCell, kCell}));
        EXPECT_EQ(cell->letter(), game->rules().letter(at));
        EXPECT_EQ(cell->glyph(), game->rules().glyph(at));
        EXPECT_EQ(shadows->childAt(i)->rect().x, cell->rect().x - 6);
        EXPECT_EQ(shadows->childAt(i)->rect().y, cell->rect().y - 4);
    }
    // The words were given in another order, so this also proves the sorting.
    const std::vector<std::u16string> listed = {u"CASTLE", u"LAKE", u"MEADOW", u"OWL", u"RIVER"};
    for (size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(static_cast<xuiLabel *>(labels->childAt(int32_t(i)))->caption(), listed[i]);
        EXPECT_EQ(labelIndexOf(listed[i]), int32_t(i));
    }
    // Five words use labels 0 to 4; the sixth is the first spare one and must not show.
    EXPECT_FALSE(labels->childAt(5)->hasFlags(xuiNode::kNodeFlagRender));
    for (int32_t i = 0; i < kLabels; ++i) EXPECT_FALSE(strikes->childAt(i)->hasFlags(xuiNode::kNodeFlagRender));
}

TEST_F(WordSearchGameTest, ScriptedPlayerFindsEveryWordAndTheApplicationIsToldOnceAfterTheFade) {
    start(u"OWL,MEADOW,RIVER,CASTLE,LAKE,BRIDGE");
    // A copy, because each find removes a word from the live set while the loop still needs its
    // placement.
    const auto words = game->rules().placed();
    ASSERT_EQ(words.size(), 6u);
    bool backwards = false;
    for (const auto &[word, placement] : words) {
        SCOPED_TRACE(std::string(word.begin(), word.end()));
        const int32_t label = labelIndexOf(word);
        // Alternates the direction from word to word, so three of the six are dragged from their
        // last letter to their first.
        backwards ? drag(last(word), first(word)) : drag(first(word), last(word));
        backwards = !backwards;
        for (int32_t i : placement.cells) EXPECT_TRUE(game->cells()[size_t(i)]->found());
        EXPECT_FALSE(game->rules().placed().contains(word));
        EXPECT_TRUE(strikes->childAt(label)->hasFlags(xuiNode::kNodeFlagRender)) << "struck beside its label";
    }
    EXPECT_EQ(score.count("addWordSearchWordFound"), 6);
    EXPECT_EQ(game->foundStrokes().empty(), false);
    EXPECT_TRUE(game->stroke().empty());
    EXPECT_EQ(game->state(), qelWordSearchGame::kWinDelay);
    // Checks inside the delay at 1.4 s, then runs 1.7 s more, 3.1 s in all, by which time both
    // delay and fade must be over. A further second shows that the call is not repeated.
    frames(1.4f);
    EXPECT_EQ(app.count("miniGameCompleted"), 0) << "still in the win delay";
    frames(1.5f + 0.2f);
    EXPECT_EQ(app.count("miniGameCompleted"), 1);
    frames(1.0f);
    EXPECT_EQ(app.count("miniGameCompleted"), 1);
    EXPECT_EQ(game->state(), qelWordSearchGame::kIdle);
}

TEST_F(WordSearchGameTest, DragsThatFindNothing) {
    start(u"MEADOW,RIVER,CASTLE");
    const Cell from = first(u"CASTLE"), to = last(u"CASTLE");
    // The word's direction as a step in columns and rows. Taking it off the last cell gives the
    // one before: a word from column 2 to 7 along a row has the step (1, 0) and ends at column 6.
    // This holds for diagonals too.
    const Cell d = R::step(game->rules().placed().at(u"CASTLE").direction);
    struct Case {
        const char *name;
        Cell from, to;
    };
    const Case cases[] = {
        {"one cell short", from, {to.column - d.column, to.row - d.row}},
        {"a single cell", from, from},
    };
    for (const Case &c : cases) {
        drag(c.from, c.to);
        EXPECT_TRUE(game->rules().placed().contains(u"CASTLE")) << c.name;
        EXPECT_TRUE(game->stroke().empty()) << c.name;
        EXPECT_EQ(lines->childCount(), 0) << c.name;
    }
    // A knight's move selects nothing past the start and draws no stroke.
    const Cell start{4, 4};
    game->handleEvent(mouseAt(xuiEventMouseButtonDown, game->centreOf(start), true));
    game->handleEvent(mouseAt(xuiEventMouseMotion, game->centreOf({6, 5}), true));
    EXPECT_EQ(lines->childCount(), 0);
    // Checks every cell, the start included: while the pointer is off any straight line, nothing
    // at all is selected.
    for (const qelWordSearchGameTile *cell : game->cells()) EXPECT_FALSE(cell->selected());
    // Along a line the stroke follows; back on the start cell it goes, the start stays selected.
    game->handleEvent(mouseAt(xuiEventMouseMotion, game->centreOf({7, 4}), true));
    // Column 4 to column 7 is three steps, and each step draws one piece of stroke.
    EXPECT_EQ(lines->childCount(), 3);
    game->handleEvent(mouseAt(xuiEventMouseMotion, game->centreOf(start), true));
    EXPECT_EQ(lines->childCount(), 0);
    EXPECT_TRUE(game->cellAt(start)->selected());
    game->handleEvent(mouseAt(xuiEventMouseButtonUp, game->centreOf(start), false));
    EXPECT_FALSE(game->cellAt(start)->selected());
    // Letting go on the start cell finds nothing, so all three words are still hidden.
    EXPECT_EQ(game->rules().placed().size(), 3u);
}

TEST_F(WordSearchGameTest, StrikeStandsBesideTheWordsLabelWhenAListedWordWasLeftOut) {
    // "ABCDEFGHIJKL" comes first in the list but cannot be hidden: its label stays hidden and
    // the found word's strike is the one beside the found word's label.
    start(u"ABCDEFGHIJKL,OWL,RIVER");
    // The twelve-letter word does not fit ten cells but still holds place 0 in the list, so OWL is
    // at 1 and RIVER at 2.
    EXPECT_EQ(labelIndexOf(u"OWL"), 1);
    EXPECT_EQ(labelIndexOf(u"RIVER"), 2);
    drag(first(u"RIVER"), last(u"RIVER"));
    // Counting only the hidden words, RIVER would be at 1; the strike must follow the place in the
    // list, so 2 shows and 1 does not.
    EXPECT_TRUE(strikes->childAt(2)->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_FALSE(strikes->childAt(1)->hasFlags(xuiNode::kNodeFlagRender));
}

TEST_F(WordSearchGameTest, HintBlinksAWordForItsTimeAndBlocksDrags) {
    start(u"MEADOW,RIVER,CASTLE");
    // No hint while a drag runs.
    game->handleEvent(mouseAt(xuiEventMouseButtonDown, game->centreOf({0, 0}), true));
    game->showHint();
    EXPECT_EQ(game->state(), qelWordSearchGame::kDragging);
    // The release ends the drag and returns the game to play, without which the next hint would be
    // refused as well.
    game->handleEvent(mouseAt(xuiEventMouseButtonUp, game->centreOf({0, 0}), false));
    game->showHint();
    game->showHint();
    EXPECT_EQ(game->state(), qelWordSearchGame::kHinting);
    EXPECT_EQ(score.count("subtractHintPenalty"), 1) << "a second hint while one blinks costs nothing";
    // Counts the selected cells. A hint lights its word through the same flag as a drag, which is
    // why no drag may run when this is read.
    const auto blinking = [&] {
        int32_t n = 0;
        for (const qelWordSearchGameTile *cell : game->cells()) n += cell->selected();
        return n;
    };
    // The shortest word here has five letters, so four lit cells is a lower bound that any of the
    // three meets.
    frames(0.3f);
    EXPECT_GE(blinking(), 4) << "a hinted word's cells light";
    // A drag that begins during the hint is ignored.
    EXPECT_FALSE(game->handleEvent(mouseAt(xuiEventMouseButtonDown, game->centreOf({0, 0}), true)));
    // With the 0.3 s before, 2.7 s have passed; by then the hint must have ended and put out its
    // cells.
    frames(2.4f);
    EXPECT_EQ(game->state(), qelWordSearchGame::kPlay);
    EXPECT_EQ(blinking(), 0);
}

TEST_F(WordSearchGameTest, PauseHidesLettersAndListAndResumeShowsThemAgain) {
    start(u"MEADOW,RIVER,CASTLE");
    drag(first(u"RIVER"), last(u"RIVER"));
    const int32_t struck = labelIndexOf(u"RIVER");
    game->setPaused(true);
    for (const qelWordSearchGameTile *cell : game->cells()) EXPECT_TRUE(cell->paused());
    for (int32_t i = 0; i < kLabels; ++i) {
        EXPECT_FALSE(labels->childAt(i)->hasFlags(xuiNode::kNodeFlagRender));
        EXPECT_FALSE(strikes->childAt(i)->hasFlags(xuiNode::kNodeFlagRender));
    }
    game->setPaused(false);
    for (const qelWordSearchGameTile *cell : game->cells()) EXPECT_FALSE(cell->paused());
    // Only the three labels with words come back; the nine spare ones were hidden before the pause
    // and must remain so.
    for (int32_t i = 0; i < kLabels; ++i) EXPECT_EQ(labels->childAt(i)->hasFlags(xuiNode::kNodeFlagRender), i < 3);
    EXPECT_TRUE(strikes->childAt(struck)->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_FALSE(strikes->childAt(3)->hasFlags(xuiNode::kNodeFlagRender)) << "hidden strikes stay hidden";
}

TEST_F(WordSearchGameTest, ResetDuringAHintLeavesNothingBehind) {
    start(u"MEADOW,RIVER,CASTLE");
    // Leaves as much behind as possible before the reset: a drag that need not match a word, then
    // a found word with its strokes, then a hint still running.
    game->handleEvent(mouseAt(xuiEventMouseButtonDown, game->centreOf({0, 0}), true));
    game->handleEvent(mouseAt(xuiEventMouseMotion, game->centreOf({3, 3}), true));
    game->handleEvent(mouseAt(xuiEventMouseButtonUp, game->centreOf({3, 3}), false));
    drag(first(u"RIVER"), last(u"RIVER"));
    game->showHint();
    game->reset();
    EXPECT_EQ(grid->childAt(1)->parent(), grid);
    EXPECT_EQ(static_cast<xuiContainer *>(grid->childAt(1))->childCount(), 0) << "no cell left in the tiles";
    EXPECT_EQ(lines->childCount(), 0);
    EXPECT_EQ(game->state(), qelWordSearchGame::kIdle);
    // Runs longer than a hint lasts, so a blink that survived the reset would get the chance to
    // act on cells that are gone.
    frames(3.0f);
    game->showHint();
    EXPECT_EQ(game->state(), qelWordSearchGame::kIdle);
    // A new start on the same grid builds afresh.
    game->start(u"alps");
    // The grid was not handed over again: reset() clears the cells and keeps the board, so start()
    // alone is enough.
    EXPECT_EQ(game->cells().size(), 100u);
    EXPECT_EQ(game->rules().placed().size(), 3u);
}

TEST(WordSearchGameTileTest, FadeWaitsForItsDelayThenEndsOnTheTargetAtItsDuration) {
    qelWordSearchGameTile cell;
    cell.setFadeDelay(0.2f);
    cell.startFade(0.0f, 1.0f);
    float previous = 1.0f;
    // The delay of 0.2 s is four frames of 0.05 s and the fade of 1 s is twenty, so 25 frames
    // cover both, one after the other.
    for (int frame = 1; frame <= 25; ++frame) {
        cell.update(0.05f);
        // Frame 4 falls right on the end of the delay, where float rounding decides whether the
        // fade has begun, so it is left unchecked.
        if (frame <= 3) {
            EXPECT_EQ(cell.alpha(), 1.0f) << frame;
        } else if (frame > 4) {
            EXPECT_LE(cell.alpha(), previous) << frame;
            if (frame < 20) {
                EXPECT_GT(cell.alpha(), 0.0f) << frame;
            }
        }
        previous = cell.alpha();
    }
    // Compared exactly: the fade must land on its target and not merely come near it.
    EXPECT_EQ(cell.alpha(), 0.0f);
    EXPECT_FALSE(cell.fading());
}

TEST(WordSearchGameTileTest, BackgroundByFoundAndSelected) {
    xuiTexture n, no, l, lo;
    qelWordSearchGameTile cell;
    cell.setTexture(T::kNormal, &n);
    cell.setTexture(T::kNormalOther, &no);
    cell.setTexture(T::kFound, &l);
    cell.setTexture(T::kFoundOther, &lo);
    EXPECT_EQ(cell.background(), &n);
    cell.setSelected(true);
    EXPECT_EQ(cell.background(), &no);
    // The cell is still selected from the step before, so this asks for the look of found and
    // selected together.
    cell.setFound();
    EXPECT_EQ(cell.background(), &lo);
    cell.setSelected(false);
    EXPECT_EQ(cell.background(), &l);
    // With its texture taken away, the found and selected look falls back to the plain found one,
    // not to a normal one.
    cell.setTexture(T::kFoundOther, nullptr);
    cell.setSelected(true);
    EXPECT_EQ(cell.background(), &l) << "a set without the other texture keeps its own";
}

}  // namespace
