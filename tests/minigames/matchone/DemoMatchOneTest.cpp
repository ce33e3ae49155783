// Match one as the game's archive holds it: the main document's match-one screen deals its board
// and targets when its start is called (no level leads there), and a player who clicks the
// targets' items wins it.
#include <gtest/gtest.h>

#include <memory>

#include "FolderElements.h"
#include "PackedArchiveTest.h"
#include "RecordingApplication.h"
#include "RecordingScore.h"
#include "qelApplication.h"
#include "qelMatchOneDescriptor.h"
#include "qelMatchOneGame.h"
#include "qelMatchOneGameItem.h"
#include "qelMatchOneGameTile.h"
#include "xuiDocument.h"
#include "xuiEvent.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiRandom.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {

using DemoMatchOneTest = PackedArchiveTest;

// A scripted player makes at most one click per pass, and only while the game is in kPlaying; the
// document then moves on by 0.033 s. The 6000 passes cap the run at about 198 seconds of game
// time, so a board that never finishes fails the count below instead of hanging.
TEST_F(DemoMatchOneTest, TheScreensBoardIsDealtAndWon) {
    xuiXMLParser parser;
    parser.addExtension(new xuicmnXMLExtension);
    parser.addExtension(FolderElements<qelMatchOneDescriptor>::make());
    const std::unique_ptr<xuiDocument> main(parser.load(u"envs.kqe"));
    ASSERT_TRUE(main);
    auto *game = xuiNodeSearchTraversal::findFirst<qelMatchOneGame>(main.get());
    ASSERT_TRUE(game);
    // The screen shown, as the application shows it.
    game->setFlags(xuiNode::kNodeFlagsAll);
    RecordingApplication owner;
    RecordingScore score;
    game->setOwner(&owner);
    game->setScoreKeeper(&score);
    // Seeded before start, because the deal happens there and this test hands the game no random
    // source of its own.
    xuiRandomSeed(9);
    game->start(u"matchone");
    ASSERT_EQ(game->state(), qelMatchOneGame::kFadingIn);
    for (int frame = 0; frame < 6000 && owner.count("miniGameCompleted") == 0; ++frame) {
        if (game->state() == qelMatchOneGame::kPlaying) {
            qelMatchOneGameTile *chosen = nullptr;
            for (xuiControl *child : game->targets()->children()) {
                auto *target = xuiCast<qelMatchOneGameTile>(child);
                if (!target || !target->item()) continue;
                for (xuiControl *cell : game->tiles()->children()) {
                    auto *tile = xuiCast<qelMatchOneGameTile>(cell);
                    // A wildcard target accepts any tile that holds an item; other targets need an
                    // equal id.
                    if (!tile->item() || (!target->item()->wildcard() && tile->item()->id() != target->item()->id()))
                        continue;
                    // The first match is kept as a fallback and each later locked match replaces
                    // it, so an unlocked tile is clicked only when no locked one fits.
                    if (!chosen || !tile->unlocked()) chosen = tile;
                }
            }
            // Stops the test before the null pointer would be used for the click position.
            ASSERT_TRUE(chosen);
            xuiEvent event;
            event.type = xuiEventMouseButtonDown;
            event.button = 1;
            event.x = uint16_t(chosen->rect().x + 30);
            event.y = uint16_t(chosen->rect().y + 30);
            game->handleEvent(event);
        }
        xuiUpdateTraversal(0.033f).apply(main.get());
    }
    EXPECT_EQ(owner.count("miniGameCompleted"), 1);
    EXPECT_EQ(game->unlockedCount(), 16);
    game->reset();
}

}  // namespace
