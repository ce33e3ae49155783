// The click-two levels as the game's archive holds them: each takes the place of the screen's
// placeholder board, is accepted, dealt over the location's painted picture, and won by a
// scripted player that clicks a group (one on an uncleared cell when it can) and asks for a new
// deal whenever the game offers one; the win is told once.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "ClickTwoFixture.h"
#include "ClickTwoPlayer.h"
#include "FolderElements.h"
#include "PackedArchiveTest.h"
#include "qelClickTwoDescriptor.h"
#include "qelClickTwoNumbers.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiRandom.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {

using DemoClickTwoTest = PackedArchiveTest;

std::unique_ptr<xuiDocument> load(const std::u16string &file) {
    xuiXMLParser parser;
    parser.addExtension(new xuicmnXMLExtension);
    parser.addExtension(FolderElements<qelClickTwoDescriptor>::make());
    return std::unique_ptr<xuiDocument>(parser.load(file));
}

TEST_F(DemoClickTwoTest, EachLevelIsWonByClicks) {
    for (const char16_t *file :
         {u"levels/clicktwo1.c2g", u"levels/clicktwo2.c2g", u"clicktwo01.c2g", u"clicktwo02.c2g"}) {
        SCOPED_TRACE(osToUtf8(file));
        const std::unique_ptr<xuiDocument> main = load(u"envs.kqe");
        const std::unique_ptr<xuiDocument> level = load(file);
        ASSERT_TRUE(main && level);
        auto *game = xuiNodeSearchTraversal::findFirst<qelClickTwoGame>(main.get());
        ASSERT_TRUE(game);
        EXPECT_EQ(game->bonusLevelCount(), 2);
        auto *board = xuiCast<qelClickTwoGameBoard>(qelDetachFirstNodeOfKind(level.get(), kKindClickTwoGameBoard));
        xuiNode *placeholder = qelFindFirstNode(kKindClickTwoGameBoard, main.get());
        qelReplaceNode(placeholder, board);
        delete placeholder;
        ClickTwoOwner owner;
        RecordingScore score;
        game->setOwner(&owner);
        game->setScoreKeeper(&score);
        game->setLevelBoard(board);
        ASSERT_EQ(game->board(), board) << "accepted";
        // The screen shown, as the application shows it.
        game->setFlags(xuiNode::kNodeFlagsAll);
        xuiRandomSeed(11);
        game->start(u"chalet");
        ASSERT_TRUE(game->picture().picture());
        const auto step = [&] { xuiUpdateTraversal(0.05f).apply(main.get()); };
        int clicks = 0;
        for (int n = 0; n < 20000 && game->state() != qelClickTwoGame::kDone; ++n) {
            step();
            if (game->state() != qelClickTwoGame::kInput) continue;
            const std::optional<qelFallingGrid::Cell> cell = ClickTwoPlayer::pickGroup(*board);
            if (!cell) {
                game->refillBoard();
                continue;
            }
            const xuiRect r = board->cellAt(cell->col, cell->row)->rect();
            xuiEvent press;
            press.type = xuiEventMouseButtonDown;
            press.button = 1;
            press.x = uint16_t(r.x + r.w / 2);
            press.y = uint16_t(r.y + r.h / 2);
            game->handleEvent(press);
            ++clicks;
        }
        EXPECT_EQ(owner.won, 1) << clicks << " clicks, " << board->clearedCount() << " cleared, state "
                                << int32_t(game->state());
        EXPECT_GT(clicks, 0);
        EXPECT_EQ(score.count("addMatchThreeRun"), clicks);
        for (int n = 0; n < 20; ++n) step();
        EXPECT_EQ(owner.won, 1);
        game->levelUnloading();
    }
}

}  // namespace
