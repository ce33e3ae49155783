// The match-three levels as the game's archive holds them, with the tuning of "match3.xml": each
// takes the place of the screen's placeholder board, is accepted, dealt without a run over the
// location's picture, and won by a scripted player that swaps two neighbours into a run (next
// to an uncleared cell when it can) and reshuffles when no move is left. No refill ever starts a
// run, and the win is told once, after the end sequence. The tutorial's level shows its two help
// pages on the way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "PackedArchiveTest.h"
#include "RecordingScore.h"
#include "qelApplication.h"
#include "qelMatchThreeGame.h"
#include "qelMatchThreeGameBoard.h"
#include "qelMatchThreeGameItem.h"
#include "qelMatchThreeGameTile.h"
#include "qelXMLExtension.h"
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
    parser.addExtension(qelXMLExtension::make());
    return std::unique_ptr<xuiDocument>(parser.load(file));
}

// A move (from, to) whose cells lie nearest to an uncleared cell; from.row < 0 when none is left.
std::pair<Cell, Cell> pickMove(const qelMatchThreeGameBoard &board) {
    qelMatchThreeRules rules = board.rules();
    std::vector<Cell> uncleared;
    for (int32_t row = 0; row < board.rows(); ++row)
        for (int32_t col = 0; col < board.cols(); ++col)
            if (board.cellAt(col, row) && !board.cellAt(col, row)->isCleared()) uncleared.push_back({row, col});
    std::pair<Cell, Cell> best{{-1, -1}, {-1, -1}};
    int32_t bestDistance = 1 << 30;
    for (int32_t row = 0; row < board.rows(); ++row)
        for (int32_t col = 0; col < board.cols(); ++col) {
            const std::optional<Cell> to = rules.findMoveFrom(row, col);
            if (!to || !board.cellAt(to->col, to->row)->item()) continue;
            int32_t distance = uncleared.empty() ? 0 : 1 << 30;
            for (const Cell &u : uncleared)
                distance = std::min(distance, std::abs(u.row - to->row) + std::abs(u.col - to->col));
            if (distance < bestDistance) {
                bestDistance = distance;
                best = {{row, col}, *to};
            }
        }
    return best;
}

void press(qelMatchThreeGame &game, const qelFallingTile *tile) {
    xuiEvent event;
    event.type = xuiEventMouseButtonDown;
    event.button = 1;
    event.x = uint16_t(tile->rect().x + tile->rect().w / 2);
    event.y = uint16_t(tile->rect().y + tile->rect().h / 2);
    game.handleEvent(event);
}

struct Level {
    const char16_t *file;
    bool tutorial;
};

TEST_F(DemoMatchThreeTest, EachLevelIsWonBySwaps) {
    for (const Level &level : {Level{u"levels/matchthree1.mtg", false}, Level{u"levels/matchthree2.mtg", true}}) {
        SCOPED_TRACE(osToUtf8(level.file));
        const std::unique_ptr<xuiDocument> main = load(u"envs.kqe");
        const std::unique_ptr<xuiDocument> document = load(level.file);
        ASSERT_TRUE(main && document);
        auto *game = xuiNodeSearchTraversal::findFirst<qelMatchThreeGame>(main.get());
        ASSERT_TRUE(game);
        auto *board =
            xuiCast<qelMatchThreeGameBoard>(qelDetachFirstNodeOfKind(document.get(), kKindMatchThreeGameBoard));
        xuiNode *placeholder = qelFindFirstNode(kKindMatchThreeGameBoard, main.get());
        qelReplaceNode(placeholder, board);
        delete placeholder;
        MatchThreeOwner owner;
        RecordingScore score;
        game->setOwner(&owner);
        game->setScoreKeeper(&score);
        game->loadTuning(u"match3.xml");
        ASSERT_GT(game->tuning().dropInVelocity, 0.0f);
        game->setLevelBoard(board);
        ASSERT_EQ(game->board(), board) << "accepted";
        game->setFlags(xuiNode::kNodeFlagsAll);
        xuiRandomSeed(7);
        game->start(u"chalet", level.tutorial);
        EXPECT_TRUE(board->rules().runCells().empty()) << "the deal";
        const auto step = [&] { xuiUpdateTraversal(0.05f).apply(main.get()); };
        int swaps = 0, refillRuns = 0;
        for (int n = 0; n < 40000 && game->state() != qelMatchThreeGame::kDone; ++n) {
            const int32_t before = board->state();
            step();
            // Right after the refill the new items are still above their cells: only fallen
            // items may stand in a run.
            if (before == qelMatchThreeGameBoard::kClearing && board->state() == qelMatchThreeGameBoard::kFalling) {
                qelMatchThreeRules rules = board->rules();
                for (const Cell cell : rules.runCells())
                    refillRuns += board->cellAt(cell.col, cell.row)->item()->state() == qelFallingItem::kDroppingIn;
            }
            if (game->state() == qelMatchThreeGame::kFirstHelp) press(*game, board->cells().front());
            if (game->state() == qelMatchThreeGame::kSecondHelp) game->endHelp();
            if (game->state() != qelMatchThreeGame::kPlay || board->state() != qelMatchThreeGameBoard::kIdle) continue;
            if (board->allTilesCleared(int32_t(board->rows() * board->cols()) - (board->rows() == 9 ? 2 : 0))) continue;
            const auto [from, to] = pickMove(*board);
            if (from.row < 0) {
                game->shuffle();
                continue;
            }
            press(*game, board->cellAt(from.col, from.row));
            press(*game, board->cellAt(to.col, to.row));
            ++swaps;
        }
        EXPECT_EQ(owner.won, 1) << swaps << " swaps, " << board->clearedCount() << " cleared";
        EXPECT_EQ(refillRuns, 0);
        EXPECT_GT(score.count("addMatchThreeRun"), 0);
        if (level.tutorial) EXPECT_EQ(owner.pages, (std::vector<int>{1, 2}));
        for (int n = 0; n < 40; ++n) step();
        EXPECT_EQ(owner.won, 1);
        game->levelUnloading();
    }
}

}  // namespace
