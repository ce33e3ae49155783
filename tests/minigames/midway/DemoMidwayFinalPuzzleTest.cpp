// The demo midway final puzzle as the game's archive holds it: the main document's puzzle takes
// the level of midwayfinale.kql, and a scripted player that reads where each piece belongs from
// the level plays the four rounds to the opened chamber, the completion panel shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../block/BlockPuzzleFixtures.h"
#include "MidwayOwner.h"
#include "PackedArchiveTest.h"
#include "qelApplication.h"
#include "qelMidwayFinalPuzzle.h"
#include "qelMidwayFinalPuzzleChessPiece.h"
#include "qelMidwayFinalPuzzleDescriptor.h"
#include "qelMidwayFinalPuzzleTile.h"
#include "xuiEvent.h"
#include "xuiUpdateTraversal.h"

namespace {

using Puzzle = qelMidwayFinalPuzzle;
using Piece = qelMidwayFinalPuzzleChessPiece;
using Platform = qelMidwayFinalPuzzleTile;
using DemoMidwayFinalPuzzleTest = PackedArchiveTest;

TEST_F(DemoMidwayFinalPuzzleTest, AScriptedPlayerPlaysTheFourRoundsToTheOpenedChamber) {
    // Both documents are read with the same descriptor, because the level file holds a puzzle
    // element too, whose children are the platforms and rounds to be moved.
    const std::unique_ptr<xuiDocument> main = loadDocument<qelMidwayFinalPuzzleDescriptor>(u"envs.kqe");
    const std::unique_ptr<xuiDocument> level = loadDocument<qelMidwayFinalPuzzleDescriptor>(u"midwayfinale.kql");
    ASSERT_TRUE(main && level);
    auto *puzzle = xuiCast<Puzzle>(qelFindFirstNode(kKindMidwayFinalPuzzle, main.get()));
    ASSERT_TRUE(puzzle);
    ASSERT_TRUE(qelFindNode(u"midwayfinalpuzzlecompleted", kKindContainer, puzzle));
    // The level into the stage, as the application moves it.
    auto *stage = xuiCast<xuiContainer>(qelFindNode(u"midwayfinalpuzzlestage", kKindContainer, puzzle));
    auto *source = xuiCast<xuiContainer>(qelFindFirstNode(kKindMidwayFinalPuzzle, level.get()));
    ASSERT_TRUE(stage && source);
    while (source->childCount() > 0) stage->addChild(source->removeChildAt(0));
    MidwayOwner owner;
    // The owner is set before the start, so that it hears of the first round as well.
    puzzle->setOwner(&owner);
    puzzle->start();
    ASSERT_EQ(puzzle->platforms().size(), 6u);
    // Steps the puzzle by 0.05 s until it reaches the state or the time is used up, and tells
    // which of the two happened. It returns at once if the state already holds, so 20 s is a limit
    // and not a delay.
    const auto runUntil = [&](int32_t state, float seconds) {
        for (float t = 0.0f; t < seconds && puzzle->state() != state; t += 0.05f)
            xuiUpdateTraversal(0.05f).apply(puzzle);
        return puzzle->state() == state;
    };
    for (int32_t round = 1; round <= Puzzle::kRounds; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(runUntil(Puzzle::kPicking, 20.0f));
        // Two rectangles overlap only when they do so along both axes; touching edges do not
        // count. If a piece at home lay over a platform, a press meant for one could concern the
        // other.
        for (const Piece *piece : puzzle->pieces())
            for (const Platform *platform : puzzle->platforms())
                EXPECT_FALSE(piece->rect().x < platform->rect().x + platform->rect().w &&
                             platform->rect().x < piece->rect().x + piece->rect().w &&
                             piece->rect().y < platform->rect().y + platform->rect().h &&
                             platform->rect().y < piece->rect().y + piece->rect().h)
                    << "a piece at home stands clear of the platforms";
        // The loop walks a copy of the sequence. Placing the last piece ends the round, and the
        // puzzle may then change its own list.
        for (const Platform *target : std::vector<Platform *>(puzzle->sequence())) {
            Piece *piece = nullptr;
            // A piece names its platform by id, so the level alone tells the player where it
            // belongs.
            for (Piece *candidate : puzzle->pieces())
                if (candidate->tile() == target->id()) piece = candidate;
            ASSERT_TRUE(piece);
            sendPointer(*puzzle, xuiEventMouseButtonDown, piece->rect().x + piece->rect().w / 2,
                        piece->rect().y + piece->rect().h / 2);
            ASSERT_EQ(puzzle->carried(), piece);
            // A carried piece hangs from the pointer by a fixed grip. Adding the grip to the
            // platform's place puts the piece's top left corner exactly on that place.
            const int32_t x = target->placePosition().x + Puzzle::kGripX,
                          y = target->placePosition().y + Puzzle::kGripY;
            sendPointer(*puzzle, xuiEventMouseMotion, x, y);
            // The piece is put down by a second press, not by letting the button go, so no
            // button-up event is sent.
            sendPointer(*puzzle, xuiEventMouseButtonDown, x, y);
            ASSERT_TRUE(piece->isPlaced());
        }
        // A limit of 0.1 s is about two updates: the round has to end right after its last piece,
        // without a further wait.
        ASSERT_TRUE(runUntil(Puzzle::kVanishing, 0.1f)) << "the round ends";
    }
    ASSERT_TRUE(runUntil(Puzzle::kFinished, 20.0f));
    // The exact list checks the order as well as the number: one "correct" for each round, then
    // "completed" a single time.
    EXPECT_EQ(owner.log, (std::vector<std::string>{"correct", "correct", "correct", "correct", "completed"}));
}

}  // namespace
