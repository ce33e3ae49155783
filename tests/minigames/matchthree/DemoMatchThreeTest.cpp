// The match-three levels as the game's archive holds them, with the tuning of "match3.xml": each
// takes the place of the screen's placeholder board, is accepted, dealt without a run over the
// location's picture, and won by a scripted player that swaps two neighbours into a run (next
// to an uncleared cell when it can) and reshuffles when no move is left. No refill ever starts a
// run, and the win is told once, after the end sequence. The tutorial's level shows its two help
// pages on the way. Over many seeds, with all of a level's types and with the fewest the game
// takes, random swaps keep the rules of deals, swaps, cascades and refills.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "FolderElements.h"
#include "MatchThreePlayer.h"
#include "PackedArchiveTest.h"
#include "RecordingScore.h"
#include "qelApplication.h"
#include "qelMatchThreeDescriptor.h"
#include "qelMatchThreeGame.h"
#include "qelMatchThreeGameBoard.h"
#include "qelMatchThreeGameItem.h"
#include "qelMatchThreeGameTile.h"
#include "qelMatchThreeNumbers.h"
#include "xuiEvent.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiRandom.h"
#include "xuiUpdateTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {

using DemoMatchThreeTest = PackedArchiveTest;
using Cell = qelFallingGrid::Cell;

class MatchThreeOwner : public qelApplication {
public:
    void bonusGameLevelWon() override { ++won; }
    void showMatchThreeNoMoreMoves() override { ++noMoreMoves; }
    void showMatchThreeHelp(bool show, int32_t, int32_t, bool second) override {
        if (show) pages.push_back(second ? 2 : 1);
    }
    int won = 0;
    int noMoreMoves = 0;
    std::vector<int> pages;
};

std::unique_ptr<xuiDocument> load(const std::u16string &file) {
    xuiXMLParser parser;
    parser.addExtension(new xuicmnXMLExtension);
    parser.addExtension(FolderElements<qelMatchThreeDescriptor>::make());
    return std::unique_ptr<xuiDocument>(parser.load(file));
}

void press(qelMatchThreeGame &game, const qelFallingTile *tile) {
    xuiEvent event;
    event.type = xuiEventMouseButtonDown;
    event.button = 1;
    event.x = uint16_t(tile->rect().x + tile->rect().w / 2);
    event.y = uint16_t(tile->rect().y + tile->rect().h / 2);
    game.handleEvent(event);
}

// The main document's match-three screen playing a level's board, bound to a recording owner and
// score keeper, with the real tuning.
struct LevelScreen {
    // Keeps the first types of the level's board; 0 keeps them all.
    ::testing::AssertionResult open(const char16_t *file, size_t types = 0) {
        main = load(u"envs.kqe");
        document = load(file);
        if (!main || !document) return ::testing::AssertionFailure() << "not loaded";
        game = xuiNodeSearchTraversal::findFirst<qelMatchThreeGame>(main.get());
        board = xuiCast<qelMatchThreeGameBoard>(qelDetachFirstNodeOfKind(document.get(), kKindMatchThreeGameBoard));
        if (!game || !board) return ::testing::AssertionFailure() << "no game or board";
        if (auto *kept = xuiCast<xuiContainer>(qelFindNode(u"itemtypes", kKindContainer, board)); kept && types > 0)
            while (kept->children().size() > types) {
                xuiControl *type = kept->children().back();
                kept->removeChild(type);
                delete type;
            }
        xuiNode *placeholder = qelFindFirstNode(kKindMatchThreeGameBoard, main.get());
        qelReplaceNode(placeholder, board);
        delete placeholder;
        game->setOwner(&owner);
        game->setScoreKeeper(&score);
        game->loadTuning(u"match3.xml");
        if (game->tuning().dropInVelocity <= 0.0f) return ::testing::AssertionFailure() << "no tuning";
        game->setLevelBoard(board);
        if (game->board() != board) return ::testing::AssertionFailure() << "refused";
        game->setFlags(xuiNode::kNodeFlagsAll);
        return ::testing::AssertionSuccess();
    }
    void step() const { xuiUpdateTraversal(0.05f).apply(main.get()); }
    // One frame; the refill items of a refill made in it that stand in a run. Right after the
    // refill the new items are still above their cells: only fallen items may stand in a run.
    int32_t stepCountingRefillRuns() const {
        const qelMatchThreeGameBoard::State before = board->state();
        step();
        if (before != qelMatchThreeGameBoard::kClearing || board->state() != qelMatchThreeGameBoard::kFalling) return 0;
        int32_t runs = 0;
        for (const Cell cell : board->rules().runCells())
            runs += board->cellAt(cell.col, cell.row)->item()->state() == qelFallingItem::kDroppingIn;
        return runs;
    }
    bool settled() const {
        return game->state() == qelMatchThreeGame::kPlay && board->state() == qelMatchThreeGameBoard::kIdle;
    }
    // Frames until the game waits for the player again; false when it does not within the frames.
    bool settle(int32_t &refillRuns, int frames = 4000) const {
        for (int n = 0; n < frames && !settled(); ++n) refillRuns += stepCountingRefillRuns();
        return settled();
    }

    std::unique_ptr<xuiDocument> main, document;
    qelMatchThreeGame *game = nullptr;
    qelMatchThreeGameBoard *board = nullptr;
    MatchThreeOwner owner;
    RecordingScore score;
};

struct Level {
    const char16_t *file;
    bool tutorial;
};

TEST_F(DemoMatchThreeTest, EachLevelIsWonBySwaps) {
    for (const Level &level : {Level{u"levels/matchthree1.mtg", false}, Level{u"levels/matchthree2.mtg", true}}) {
        SCOPED_TRACE(osToUtf8(level.file));
        LevelScreen screen;
        ASSERT_TRUE(screen.open(level.file));
        qelMatchThreeGame *game = screen.game;
        qelMatchThreeGameBoard *board = screen.board;
        const MatchThreeOwner &owner = screen.owner;
        xuiRandomSeed(7);
        game->start(u"chalet", level.tutorial);
        EXPECT_TRUE(board->rules().runCells().empty()) << "the deal";
        int swaps = 0, refillRuns = 0;
        for (int n = 0; n < 40000 && game->state() != qelMatchThreeGame::kDone; ++n) {
            refillRuns += screen.stepCountingRefillRuns();
            if (game->state() == qelMatchThreeGame::kFirstHelp) press(*game, board->cells().front());
            if (game->state() == qelMatchThreeGame::kSecondHelp) game->endHelp();
            if (game->state() != qelMatchThreeGame::kPlay || board->state() != qelMatchThreeGameBoard::kIdle) continue;
            if (board->allTilesCleared(int32_t(board->rows() * board->cols()) - (board->rows() == 9 ? 2 : 0))) continue;
            const auto swap = MatchThreePlayer::pickSwap(*board);
            if (!swap) {
                game->shuffle();
                continue;
            }
            press(*game, board->cellAt(swap->first.col, swap->first.row));
            press(*game, board->cellAt(swap->second.col, swap->second.row));
            ++swaps;
        }
        EXPECT_EQ(owner.won, 1) << swaps << " swaps, " << board->clearedCount() << " cleared";
        EXPECT_EQ(refillRuns, 0);
        EXPECT_GT(screen.score.count("addMatchThreeRun"), 0);
        if (level.tutorial) {
            EXPECT_EQ(owner.pages, (std::vector<int>{1, 2}));
        }
        for (int n = 0; n < 40; ++n) screen.step();
        EXPECT_EQ(owner.won, 1);
        game->levelUnloading();
    }
}

// Random swaps of neighbours over many seeds: the deal stands in no run; a swap is resolved
// exactly when it makes a run, and undone otherwise; every cascade ends with an item in every
// cell; no refill item stands in a run while the types allow it (the fewest types the game takes
// cannot always avoid one, but still never hang).
TEST_F(DemoMatchThreeTest, OverManySeedsSwapsResolveOrUndoAndEveryCascadeEnds) {
    for (const size_t types : {size_t(0), size_t(qelMatchThreeRules::kFewestTypes)}) {
        SCOPED_TRACE(types ? "fewest types" : "all types");
        LevelScreen screen;
        ASSERT_TRUE(screen.open(u"levels/matchthree1.mtg", types));
        qelMatchThreeGameBoard *board = screen.board;
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            xuiRandomSeed(seed);
            std::mt19937 pick(seed);
            screen.game->start(u"chalet", false);
            EXPECT_TRUE(board->rules().runCells().empty()) << "the deal";
            const int32_t cellCount = board->grid().cellCount();
            int32_t refillRuns = 0;
            ASSERT_TRUE(screen.settle(refillRuns)) << "the deal settles";
            for (int swap = 0; swap < 8 && screen.settled(); ++swap) {
                if (board->noMoveLeft()) {
                    screen.game->shuffle();
                    ASSERT_TRUE(screen.settle(refillRuns)) << "the reshuffle settles";
                    continue;
                }
                const Cell a{int32_t(pick() % uint32_t(board->rows())), int32_t(pick() % uint32_t(board->cols()))};
                const Cell b = pick() % 2 ? Cell{a.row, a.col + 1} : Cell{a.row + 1, a.col};
                qelFallingTile *first = board->cellAt(a.col, a.row);
                qelFallingTile *second =
                    b.row < board->rows() && b.col < board->cols() ? board->cellAt(b.col, b.row) : nullptr;
                if (!first || !second) continue;
                qelMatchThreeRules swapped = board->rules();
                const int32_t typeA = swapped.items().at(a.row, a.col), typeB = swapped.items().at(b.row, b.col);
                swapped.items().set(a.row, a.col, typeB);
                swapped.items().set(b.row, b.col, typeA);
                const bool makesRun = swapped.swapMakesRun(a, b);
                press(*screen.game, first);
                press(*screen.game, second);
                bool resolved = false;
                for (int n = 0; n < 4000 && (n == 0 || !screen.settled()); ++n) {
                    refillRuns += screen.stepCountingRefillRuns();
                    resolved = resolved || screen.game->state() == qelMatchThreeGame::kResolving;
                }
                ASSERT_TRUE(screen.settled()) << "the move ends";
                EXPECT_EQ(resolved, makesRun) << "swap " << swap;
                if (!makesRun) {
                    EXPECT_EQ(board->grid().at(a.row, a.col), typeA) << "undone";
                }
                EXPECT_EQ(int32_t(board->items().size()), cellCount) << "an item in every cell";
            }
            if (!types) {
                EXPECT_EQ(refillRuns, 0);
            }
        }
        screen.game->levelUnloading();
    }
}

// A both-ways bomb near the top left corner goes off in a run of three along the top row while a
// column of four beside it makes a new power-up on the top row, at the end of one of the bomb's
// sweeps: the short one to the left, or the long one to the right edge. That cell waits for the
// blast and is made a bomb in the same resolution, so the clearing does not wait for it; the
// blast still reaches it while cells nearer the bomb on the same sweep (or the runs' own cells)
// are scaling out, so it is cleared and removed with them, and the board comes back to rest with
// an item in every cell.
TEST_F(DemoMatchThreeTest, ANewPowerUpInABlastsPathIsClearedWithTheRest) {
    struct Case {
        const char *name;
        int32_t column;  // of the column of four, rows 0 to 3
    };
    for (const Case &c : {Case{"end of the short sweep", 0}, Case{"end of the long sweep", 7}}) {
        SCOPED_TRACE(c.name);
        LevelScreen screen;
        ASSERT_TRUE(screen.open(u"levels/matchthree2.mtg"));
        qelMatchThreeGameBoard *board = screen.board;
        ASSERT_EQ(board->rows(), 6);
        ASSERT_EQ(board->cols(), 8);
        xuiRandomSeed(3);
        screen.game->start(u"chalet", false);
        int32_t refillRuns = 0;
        ASSERT_TRUE(screen.settle(refillRuns));
        const auto item = [&](int32_t row, int32_t col) {
            return static_cast<qelMatchThreeGameItem *>(board->cellAt(col, row)->item());
        };
        // Types that stand in no run: along a row two alternate, down a column all four differ.
        for (int32_t row = 0; row < 6; ++row)
            for (int32_t col = 0; col < 8; ++col) item(row, col)->setTypeNumber((row + 2 * col) % 4 + 1);
        ASSERT_TRUE(board->rules().runCells().empty());
        auto *bomb = static_cast<qelMatchThreeGameTile *>(board->cellAt(1, 0));
        for (int32_t col = 1; col <= 3; ++col) item(0, col)->setTypeNumber(5);
        bomb->setPowerUp(board->normalTexture(), qelMatchThreeRules::kBothWays);
        item(0, 1)->makeBomb();
        for (int32_t row = 0; row <= 3; ++row) item(row, c.column)->setTypeNumber(6);

        board->resolveMatches();
        auto *target = static_cast<qelMatchThreeGameTile *>(board->cellAt(c.column, 0));
        ASSERT_EQ(target->animation(), qelMatchThreeGameTile::kWaitingForBlast) << "in the blast's path";
        ASSERT_NE(target->powerUp(), qelMatchThreeRules::kNoPowerUp) << "a new power-up";
        ASSERT_TRUE(item(0, c.column)->isBomb()) << "made a bomb while it waits";
        // Known by an id of its own, not by its address: an item made after it is deleted may be
        // given the same memory.
        constexpr const char16_t *kWaiting = u"waiting for the blast";
        item(0, c.column)->setId(kWaiting);

        for (int n = 0; n < 600 && !screen.settled(); ++n) screen.step();
        EXPECT_TRUE(std::none_of(board->items().begin(), board->items().end(), [&](const qelFallingItem *left) {
            return left->id() == kWaiting;
        })) << "the waiting cell's item is cleared";
        EXPECT_TRUE(screen.settled()) << "board state " << int32_t(board->state());
        EXPECT_TRUE(board->allItemsSettled());
        EXPECT_EQ(int32_t(board->items().size()), board->grid().cellCount()) << "an item in every cell";
        screen.game->levelUnloading();
    }
}

// A bomb's blasts are drawn one frame of their sheet at a time, at the sweep's place: their arrival
// and their removal redraw only the board's cells and where their frames go, not their sheets'
// whole areas (a column of frames over the screen's height), nor where the blueprint stands.
TEST_F(DemoMatchThreeTest, ABombsBlastsRedrawOnlyTheCellsAndWhereTheirFramesGo) {
    struct Case {
        const char *name;
        int32_t kind;
        size_t blasts;
    };
    for (const Case &c :
         {Case{"vertical", qelMatchThreeRules::kVertical, 2}, Case{"horizontal", qelMatchThreeRules::kHorizontal, 2},
          Case{"both ways", qelMatchThreeRules::kBothWays, 4}}) {
        SCOPED_TRACE(c.name);
        LevelScreen screen;
        ASSERT_TRUE(screen.open(u"levels/matchthree2.mtg"));
        qelMatchThreeGameBoard *board = screen.board;
        xuiRandomSeed(3);
        screen.game->start(u"chalet", false);
        int32_t refillRuns = 0;
        ASSERT_TRUE(screen.settle(refillRuns));
        // A run of three on row 2 whose middle is the bomb; no other run.
        for (int32_t row = 0; row < board->rows(); ++row)
            for (int32_t col = 0; col < board->cols(); ++col)
                board->cellAt(col, row)->item()->setTypeNumber((row + 2 * col) % 4 + 1);
        for (int32_t col = 3; col <= 5; ++col) board->cellAt(col, 2)->item()->setTypeNumber(5);
        auto *bomb = static_cast<qelMatchThreeGameTile *>(board->cellAt(4, 2));
        bomb->setPowerUp(board->normalTexture(), c.kind);
        static_cast<qelMatchThreeGameItem *>(bomb->item())->makeBomb();

        std::vector<const xuiImage *> blueprints;
        for (const char16_t *id : {u"bombanim_up", u"bombanim_down", u"bombanim_left", u"bombanim_right"})
            blueprints.push_back(xuiCast<xuiImage>(qelFindNode(id, kKindImage, board)));
        auto *sheets = xuiCast<xuiContainer>(blueprints[0]->parent());
        ASSERT_NE(sheets, nullptr);
        const auto redrawnOutside = [&](const xuiRectList &allowed) {
            int64_t outside = 0;
            for (const xuiRect &r : screen.main->coverRegion(xuiRectList::kScreenBounds)) {
                outside += int64_t(r.w) * r.h;
                for (const xuiRect &a : allowed) {
                    const xuiRect in = xuiRect::intersection(r, a);
                    outside -= int64_t(in.w) * in.h;
                }
            }
            return outside;
        };
        xuiRectList allowed;
        for (qelFallingTile *cell : board->cells())
            if (cell) allowed.add(cell->getRect(true));

        screen.main->clearDirty();
        board->resolveMatches();
        ASSERT_EQ(board->blastCount(), c.blasts);
        std::vector<xuiImage *> blasts;
        for (xuiControl *child : sheets->children())
            if (auto *image = xuiCast<xuiImage>(child);
                image && std::find(blueprints.begin(), blueprints.end(), image) == blueprints.end() &&
                std::any_of(blueprints.begin(), blueprints.end(),
                            [&](const xuiImage *b) { return b->texture() == image->texture(); }))
                blasts.push_back(image);
        ASSERT_EQ(blasts.size(), c.blasts);
        for (xuiImage *blast : blasts) {
            const xuiRect at = blast->getRect(true);
            const xuiRect frame{at.x, at.y, blast->frameWidth(), blast->frameHeight()};
            EXPECT_EQ(xuiRect::intersection(frame, at), frame) << "its frames drawn whole";
            allowed.add(frame);
        }
        EXPECT_EQ(redrawnOutside(allowed), 0) << "arriving";

        const auto stopped = [](const xuiImage *blast) { return blast->playType() == xuiImage::kPlayStop; };
        for (int n = 0; n < 200 && !std::all_of(blasts.begin(), blasts.end(), stopped); ++n)
            for (xuiImage *blast : blasts) blast->update(0.05f);
        screen.main->clearDirty();
        ASSERT_TRUE(board->removeFinishedBlasts());
        EXPECT_EQ(board->blastCount(), 0u);
        EXPECT_EQ(redrawnOutside(allowed), 0) << "removed";
        screen.game->levelUnloading();
    }
}

// The items drawn by height: an item lifted onto the one above it comes after it, and only where
// the two overlap is redrawn; the items whose order turns without touching are left as drawn.
TEST_F(DemoMatchThreeTest, SortingTheItemsRedrawsOnlyWhereOverlappingItemsTurnTheirOrder) {
    LevelScreen screen;
    ASSERT_TRUE(screen.open(u"levels/matchthree1.mtg"));
    xuiRandomSeed(7);
    screen.game->start(u"chalet", false);
    int32_t refillRuns = 0;
    ASSERT_TRUE(screen.settle(refillRuns));
    qelFallingItem *upper = screen.board->cellAt(3, 2)->item(), *lifted = screen.board->cellAt(3, 3)->item();
    ASSERT_TRUE(upper && lifted);
    const xuiContainer *items = xuiCast<xuiContainer>(upper->parent());
    ASSERT_NE(items, nullptr);
    ASSERT_LT(items->indexOf(upper), items->indexOf(lifted));
    lifted->setPosition(upper->rect().x, upper->rect().y - 2);
    screen.main->clearDirty();

    screen.board->sortItems();
    EXPECT_LT(items->indexOf(lifted), items->indexOf(upper));
    xuiRectList overlap;
    overlap.add(xuiRect::intersection(upper->getRect(true), lifted->getRect(true)));
    EXPECT_EQ(screen.main->coverRegion(xuiRectList::kScreenBounds), overlap);
    EXPECT_EQ(overlap[0].h, upper->rect().h - 2);
}

}  // namespace
