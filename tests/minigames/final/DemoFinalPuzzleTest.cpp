// The demo final puzzle as the game's archive holds it: the main document's frame takes the
// stages of finalpuzzle.kql, and a scripted player, whose flicks a search over the slides finds,
// plays the four stages to the end of the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../block/BlockPuzzleFixtures.h"
#include "FinalOwner.h"
#include "FinalPuzzleFlicks.h"
#include "PackedArchiveTest.h"
#include "qelApplication.h"
#include "qelBlockPuzzleDescriptor.h"
#include "qelBlockPuzzleGameBlock.h"
#include "qelBlockPuzzleGameBoard.h"
#include "qelFinalBlockPuzzleGame.h"
#include "qelFinalPuzzle.h"
#include "qelFinalPuzzleDescriptor.h"
#include "xuiEvent.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiUpdateTraversal.h"

namespace {

using Rules = qelBlockPuzzleRules;
using Game = qelFinalBlockPuzzleGame;
using Flick = FinalPuzzleFlicks::Flick;
using DemoFinalPuzzleTest = PackedArchiveTest;

TEST_F(DemoFinalPuzzleTest, AScriptedPlayerPlaysTheFourStagesToTheEnd) {
    const std::unique_ptr<xuiDocument> main =
        loadDocument<qelBlockPuzzleDescriptor, qelFinalPuzzleDescriptor>(u"envs.kqe");
    const std::unique_ptr<xuiDocument> level =
        loadDocument<qelBlockPuzzleDescriptor, qelFinalPuzzleDescriptor>(u"finalpuzzle.kql");
    ASSERT_TRUE(main && level);
    auto *frame = xuiCast<qelFinalPuzzle>(qelFindFirstNode(kKindFinalPuzzle, main.get()));
    ASSERT_TRUE(frame);
    // The stages into the frame, as the application moves them.
    auto *stages = xuiCast<xuiContainer>(qelFindNode(u"finalpuzzlestages", kKindContainer, frame));
    // The level's own final puzzle node serves only as the container the stages come out of.
    // Taking child 0 each time and appending it keeps the stages in their order, and the loop ends
    // once the source is empty.
    auto *source = xuiCast<xuiContainer>(qelFindFirstNode(kKindFinalPuzzle, level.get()));
    ASSERT_TRUE(stages && source);
    while (source->childCount() > 0) stages->addChild(source->removeChildAt(0));
    FinalOwner owner;
    frame->setOwner(&owner);
    frame->setFlag(xuiNode::kNodeFlagsAll, true);
    frame->start();
    Game *game = frame->blockPuzzle();
    ASSERT_TRUE(game);
    // Updates the whole frame in steps of 0.05 seconds and stops as soon as the game reaches the
    // state, so a state already reached costs no update. False means the time ran out first.
    const auto runUntil = [&](Game::State state, float seconds) {
        for (float t = 0.0f; t < seconds && game->state() != state; t += 0.05f) xuiUpdateTraversal(0.05f).apply(frame);
        return game->state() == state;
    };
    ASSERT_TRUE(runUntil(Game::kIdle, 12.0f)) << "the doors open and the knights are shown";
    frame->beginBlockPuzzle();
    // One entry for each stage, read at stage - 1, so the list has to be as long as kStages.
    const size_t leastFlicks[] = {1, 3, 3, 4};
    const FinalPuzzleFlicks laidOut = FinalPuzzleFlicks::ofLevel(u"finalpuzzle.kql");
    ASSERT_EQ(laidOut.stages(), Game::kStages);
    for (int32_t stage = 1; stage <= Game::kStages; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_EQ(game->state(), Game::kPlay);
        std::vector<Rules::Piece> pieces;
        std::vector<Rules::Cell> ends;
        // Both lists are filled in one pass, so the same index means the same block in pieces, in
        // ends and in game->blocks(); flick.block relies on that. They are read anew for each
        // stage, once it is in play.
        for (const qelBlockPuzzleGameBlock *block : game->blocks()) {
            pieces.push_back(block->piece());
            ends.push_back({block->endRow(), block->endCol()});
        }
        const std::vector<Flick> flicks = FinalPuzzleFlicks::solve(pieces, ends, game->rules().geometry());
        ASSERT_EQ(flicks.size(), leastFlicks[stage - 1]);
        EXPECT_EQ(laidOut.flicks(stage).size(), flicks.size()) << "the stage as the level file lays it out";
        for (const Flick &flick : flicks) {
            qelBlockPuzzleGameBlock *block = game->blocks()[flick.block];
            const bool vertical = block->direction() == Rules::kVertical;
            // The place is taken from the block's present rect, since earlier flicks may have
            // moved it.
            const int32_t x = block->rect().x + 37, y = block->rect().y + 37;
            sendPointer(*game, xuiEventMouseButtonDown, x, y);
            ASSERT_EQ(game->heldBlock(), block);
            // One motion of 30 pixels along the block's own axis makes the flick: a vertical block
            // with sign -1 gets (x, y - 30). The release goes back to the pressed point, so the
            // direction can come only from this motion.
            sendPointer(*game, xuiEventMouseMotion, x + (vertical ? 0 : 30 * flick.sign),
                        y + (vertical ? 30 * flick.sign : 0));
            sendPointer(*game, xuiEventMouseButtonUp, x, y);
            // The slide gets at most 40 steps, two seconds, to end. The next flick must wait for
            // it, because the search counts each flick from a board at rest.
            for (int step = 0; step < 40 && block->motion() == qelBlockPuzzleGameBlock::kSliding; ++step)
                xuiUpdateTraversal(0.05f).apply(frame);
            ASSERT_EQ(block->motion(), qelBlockPuzzleGameBlock::kResting);
        }
        ASSERT_TRUE(runUntil(Game::kDoorsClosing, 1.0f)) << "every key block home";
        // The last stage has no successor: its doors close too, but the game then goes to kIdle,
        // which is awaited after the loop.
        if (stage < Game::kStages) {
            ASSERT_TRUE(runUntil(Game::kPlay, 12.0f)) << "the next stage opens";
        }
    }
    ASSERT_TRUE(runUntil(Game::kIdle, 12.0f));
    // The whole log is compared, so a message told twice or out of order fails as well.
    EXPECT_EQ(owner.log, (std::vector<std::string>{"stage 1", "stage 2", "stage 3", "stage 4", "restart", "end"}));
}

}  // namespace
