// The word search as the game's archive holds it: each demo level's grid, read with the
// "wordsearch" texts, takes the place of the screen's placeholder grid, is generated with its
// words listed beside it, and a player who drags over every listed word wins it. Every listed
// word fits its grid and reads inside no other listed word.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "DemoLevelScreen.h"
#include "PackedArchiveTest.h"
#include "RecordingApplication.h"
#include "RecordingScore.h"
#include "WidgetFixtures.h"
#include "osText.h"
#include "qelApplication.h"
#include "qelWordSearchDescriptor.h"
#include "qelWordSearchGame.h"
#include "qelWordSearchGameTile.h"
#include "qelWordSearchGameTiles.h"
#include "qelWordSearchNumbers.h"
#include "qelWordSearchRules.h"
#include "xmlStringParser.h"
#include "xuiEvent.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiRandom.h"
#include "xuiTexture.h"

namespace {

using DemoWordSearchTest = PackedArchiveTest;

// Takes the two demo level files from the packed archive and checks them in two ways. The first
// test puts each level on a screen, starts the game and drags over the placed words until the
// owner hears of the win. The second loads the documents alone and compares the listed words with
// the grid's size and with each other, with no game started. Both read the string table first,
// because the levels are loaded with it.
TEST_F(DemoWordSearchTest, EachLevelIsListedAndWonByDraggingOverItsWords) {
    xmlStringTable strings;
    ASSERT_TRUE(xmlStringParser(strings).load(u"wordsearch", u"strings.xml"));
    struct Level {
        const char16_t *file, *location;
        int32_t cell, columns, rows;
    };
    // The numbers are what each file must yield: 48-pixel cells in 10 columns and 10 rows cover
    // 480 by 480, and 40-pixel cells in 12 columns and 10 rows cover 480 by 400.
    for (const Level &level : {Level{u"levels/wordsearch1.wsg", u"chalet", 48, 10, 10},
                               Level{u"levels/wordsearch2.wsg", u"souk", 40, 12, 10}}) {
        SCOPED_TRACE(std::u16string(level.file).size());
        const DemoLevelScreen<qelWordSearchGame, qelWordSearchDescriptor> screen(level.file, kKindWordSearchGameTiles,
                                                                                 &strings);
        qelWordSearchGame *game = screen.game();
        ASSERT_TRUE(game);
        auto *grid = xuiCast<qelWordSearchGameTiles>(screen.board());
        ASSERT_EQ(grid->cellSize(), (xuiPoint{level.cell, level.cell}));
        EXPECT_TRUE(grid->fonts[0] && grid->fonts[1]);
        for (const xuiTexture *stroke : grid->strokes) EXPECT_TRUE(stroke && stroke->image());
        game->setLevelBoard(grid);
        ASSERT_EQ(game->grid(), grid);
        RecordingApplication owner;
        RecordingScore score;
        game->setOwner(&owner);
        game->setScoreKeeper(&score);
        // Seeded before start(), which generates the grid, so that each run places the words
        // alike.
        xuiRandomSeed(11);
        game->start(level.location);
        ASSERT_TRUE(game->picture().picture()) << "the location's picture";
        ASSERT_EQ(game->cells().size(), size_t(level.columns * level.rows));
        // This has to be a copy: every word found leaves placed(), and the loop below would
        // otherwise walk a container that shrinks under it.
        const auto words = game->rules().placed();
        EXPECT_GE(words.size(), 9u);
        ASSERT_EQ(game->shownLabels().size(), words.size());
        for (const xuiLabel *label : game->shownLabels()) EXPECT_TRUE(words.contains(label->caption()));
        for (const auto &[word, placement] : words) {
            const auto &rules = game->rules();
            // One motion event jumps from the word's first cell to its last; the game works out
            // the cells between.
            game->handleEvent(
                mouseAt(xuiEventMouseButtonDown, game->centreOf(rules.cellOf(placement.cells.front())), true));
            game->handleEvent(mouseAt(xuiEventMouseMotion, game->centreOf(rules.cellOf(placement.cells.back())), true));
            game->handleEvent(
                mouseAt(xuiEventMouseButtonUp, game->centreOf(rules.cellOf(placement.cells.back())), false));
        }
        EXPECT_TRUE(game->rules().placed().empty());
        EXPECT_EQ(score.count("addWordSearchWordFound"), int(words.size()));
        // Allows up to 200 frames of 0.033 s, about 6.6 s, for the ending and stops as soon as the
        // owner is told.
        for (int frame = 0; frame < 200 && owner.count("miniGameCompleted") == 0; ++frame) screen.frames(1, 0.033f);
        EXPECT_EQ(owner.count("miniGameCompleted"), 1);
        // The owner and score are declared after the screen and so are destroyed before it; the
        // game is reset while both still exist.
        game->reset();
    }
}

// A word the grid hides may also be read inside a longer one, forwards or backwards (PINE in
// ALPINE), and a word as long as the grid's longer side is never hidden.
TEST_F(DemoWordSearchTest, EveryListedWordFitsItsGridAndReadsInsideNoOther) {
    xmlStringTable strings;
    ASSERT_TRUE(xmlStringParser(strings).load(u"wordsearch", u"strings.xml"));
    for (const char16_t *file : {u"levels/wordsearch1.wsg", u"levels/wordsearch2.wsg"}) {
        SCOPED_TRACE(osToUtf8(file));
        const std::unique_ptr<xuiDocument> level =
            DemoLevelScreen<qelWordSearchGame, qelWordSearchDescriptor>::load(file, &strings);
        ASSERT_TRUE(level);
        const auto *grid = xuiNodeSearchTraversal::findFirst<qelWordSearchGameTiles>(level.get());
        ASSERT_TRUE(grid);
        const std::vector<std::u16string> words = qelWordSearchRules::candidates(grid->text);
        ASSERT_GE(words.size(), size_t(qelWordSearchRules::kMaxWords));
        for (const std::u16string &word : words) {
            // The bound is strict: a grid of 12 columns and 10 rows takes words of at most 11
            // letters, one of 10 by 10 at most 9.
            EXPECT_LT(word.size(), size_t(std::max(grid->rows, grid->columns))) << osToUtf8(word) << " never fits";
            std::u16string backwards(word.rbegin(), word.rend());
            // Words are told apart by address, not by text, so a word listed twice is caught as
            // reading inside its double.
            for (const std::u16string &other : words)
                if (&other != &word) {
                    EXPECT_TRUE(other.find(word) == std::u16string::npos &&
                                other.find(backwards) == std::u16string::npos)
                        << osToUtf8(word) << " reads inside " << osToUtf8(other);
                }
        }
    }
}

}  // namespace
