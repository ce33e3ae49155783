// The tile puzzles' rules without a window: deals over many seeds keep every tile and leave
// none home, a scripted player wins every board through the rules' own operations and the win
// comes once, the turn and lock rules, the glide's timing and the placement tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "ScriptedRandom.h"
#include "qelShuffle.h"
#include "qelTileMotion.h"
#include "qelTilePlacement.h"
#include "qelTileRotRules.h"
#include "qelTileSwapAndRotateRules.h"
#include "qelTileSwapRules.h"

namespace {

struct Grid {
    int32_t rows, columns;
};
// The sizes run from the smallest board with an exchange to make, two tiles, to 256 tiles, and
// include boards that are not square.
constexpr Grid kGrids[] = {{1, 2}, {2, 2}, {3, 4}, {4, 4}, {6, 8}, {16, 16}};
constexpr uint32_t kSeeds = 150;

// The tiles of a deal, cell by cell.
template <class Rules>
std::vector<int32_t> cells(const Rules &rules) {
    std::vector<int32_t> tiles;
    for (int32_t cell = 0; cell < rules.count(); ++cell) tiles.push_back(rules.tileAt(cell));
    return tiles;
}

// Checks that a deal holds every tile once, none in its own cell, in one cycle.
void expectOneCycle(const std::vector<int32_t> &tiles, const std::string &where) {
    // Sorted, the tiles must read 0, 1, 2 and so on, which catches a missing tile and a doubled
    // one alike.
    std::vector<int32_t> sorted = tiles;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int32_t> every(tiles.size());
    std::iota(every.begin(), every.end(), 0);
    ASSERT_EQ(sorted, every) << where;
    for (size_t cell = 0; cell < tiles.size(); ++cell) EXPECT_NE(tiles[cell], int32_t(cell)) << where;
    // The walk goes from cell 0 to the cell its tile belongs in, and on until it is back at 0.
    // Tiles 1 2 0 give 0, 1, 2, 0 and length 3. Tiles 1 0 3 2 have none home either, but the walk
    // returns after 2 of 4 steps, so they fail.
    size_t length = 0;
    int32_t at = 0;
    do {
        at = tiles[size_t(at)];
        ++length;
    } while (at != 0 && length <= tiles.size());
    EXPECT_EQ(length, tiles.size()) << where;
}

TEST(TileSwapRules, EveryDealIsOneCycleOfAllTilesWithNoneHome) {
    for (const Grid &grid : kGrids)
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            qelTileSwapRules rules(grid.rows * grid.columns);
            SeededRandom random(seed);
            rules.deal(random);
            expectOneCycle(cells(rules), std::to_string(grid.rows) + "x" + std::to_string(grid.columns) + " seed " +
                                             std::to_string(seed));
        }
}

// One tile has nowhere else to go, so it is dealt home yet not locked. An exchange with itself
// brings nothing home, and the board does not count as solved.
TEST(TileSwapRules, ASingleTileStaysAndOnlyASkipEndsIt) {
    qelTileSwapRules rules(1);
    SeededRandom random(7);
    rules.deal(random);
    EXPECT_EQ(rules.tileAt(0), 0);
    EXPECT_FALSE(rules.isLocked(0));
    EXPECT_TRUE(rules.swap(0, 0).empty());
    EXPECT_FALSE(rules.solved());
}

TEST(TileSwapRules, ASourceThatOnlyKeepsEntriesStillEnds) {
    std::vector<int32_t> list = {0, 1, 2, 3};
    // The script gives the same draw throughout, so a shuffle that waited for a different value
    // would never return.
    ScriptedRandom zeros({0});
    qelSattoloShuffle(list, zeros);
    expectOneCycle(list, "always 0");
}

TEST(TileSwapRules, AScriptedPlayerWinsEveryDealAndTheWinComesOnce) {
    for (const Grid &grid : kGrids)
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            qelTileSwapRules rules(grid.rows * grid.columns);
            SeededRandom random(seed);
            rules.deal(random);
            int wins = 0, swaps = 0, homes = 0;
            // Tiles 1 2 0 show the counts: cell 0 takes its tile from cell 2, giving 0 2 1 and one
            // arrival; cell 1 then takes its own from cell 2, giving 0 1 2 and two arrivals. That
            // makes 2 swaps and 3 homes, and cell 2 is passed over.
            for (int32_t cell = 0; cell < rules.count(); ++cell) {
                if (rules.tileAt(cell) == cell) continue;
                // The cells are read again each time because every swap changes them.
                const std::vector<int32_t> deal = cells(rules);
                const int32_t from = int32_t(std::find(deal.begin(), deal.end(), cell) - deal.begin());
                const std::vector<int32_t> arrived = rules.swap(cell, from);
                homes += int(arrived.size());
                ++swaps;
                // solved is asked after each swap, so a total of 1 means it was false until the
                // last swap and true after it.
                wins += rules.solved();
            }
            EXPECT_EQ(wins, 1) << seed;
            EXPECT_EQ(homes, rules.count());
            // One cycle of n tiles takes n - 1 swaps; the last brings two tiles home.
            EXPECT_EQ(swaps, rules.count() - 1);
        }
}

TEST(TileSwapRules, ASwapBringingBothHomeLocksBothAndLockedTilesStay) {
    qelTileSwapRules rules(2);
    SeededRandom random(3);
    rules.deal(random);
    // Two tiles have a single deal with none home, 1 0, so this result does not depend on the
    // seed. The one swap reports both tiles as arrived.
    EXPECT_EQ(rules.swap(0, 1), (std::vector<int32_t>{0, 1}));
    EXPECT_TRUE(rules.solved());
    EXPECT_TRUE(rules.swap(0, 1).empty()) << "locked tiles do not move";
    EXPECT_EQ(cells(rules), (std::vector<int32_t>{0, 1}));
}

TEST(TileSwapRules, TheHintNamesOnlyUnfinishedTiles) {
    qelTileSwapRules rules(3);
    ScriptedRandom random({1, 1, 1});
    rules.deal(random);  // 1 2 0 -> tile 0 from cell 2 home
    const std::vector<int32_t> deal = cells(rules);
    const int32_t zeroAt = int32_t(std::find(deal.begin(), deal.end(), 0) - deal.begin());
    rules.swap(0, zeroAt);
    // One tile is home and the other two are in each other's cells. Trying 29 seeds makes it
    // unlikely that a hint which could name the finished cell goes unnoticed.
    for (uint32_t seed = 1; seed < 30; ++seed) {
        SeededRandom hint(seed);
        const std::optional<int32_t> cell = rules.hintCell(hint);
        ASSERT_TRUE(cell);
        // The lock is asked about the tile lying in the hinted cell, not about the cell's own
        // number.
        EXPECT_FALSE(rules.isLocked(rules.tileAt(*cell)));
    }
}

TEST(TileRotRules, AStartingAngleIsAQuarterAndUprightOnlyForAUnitOfOne) {
    struct Case {
        const char *name;
        std::vector<int32_t> draws;
        float angle;
    };
    // Taken as parts of 32767, the draws 8192 and 16384 are just over one and two quarters and
    // 32766 is just under four, so they give 90, 180 and 270. Only 32767 itself makes the full
    // four quarters, 360.
    const Case cases[] = {
        {"a zero draw is drawn again", {0, 8192}, 90.0f},
        {"half", {16384}, 180.0f},
        {"near the top", {32766}, 270.0f},
        {"exactly 1", {32767}, 360.0f},
    };
    for (const Case &c : cases) {
        ScriptedRandom random(c.draws);
        EXPECT_EQ(qelTileRotRules::drawAngle(random), c.angle) << c.name;
    }
}

TEST(TileRotRules, TurnsStayWithinAFullTurn) {
    struct Case {
        float from, delta, to;
        bool upright;
    };
    // Going below 0 wraps, 0 - 90 to 270, and going past 360 wraps, 360 + 90 to 90, but 270 + 90
    // stays at 360. Upright therefore has two values, 0 and 360, and code must not compare with
    // just one of them.
    const Case cases[] = {{0, -90, 270, false}, {270, 90, 360, true}, {360, 90, 90, false}, {90, -90, 0, true}};
    for (const Case &c : cases) {
        const qelTileMotion::Turn turn = qelTileMotion::turnFrom(c.from, c.delta);
        EXPECT_EQ(turn.to, c.to) << c.from << " by " << c.delta;
        EXPECT_EQ(qelTileMotion::isUpright(turn.to), c.upright) << c.from << " by " << c.delta;
    }
}

TEST(TileRotRules, ARowAndAColumnLockingTogetherScoreOnce) {
    qelTileRotRules rules(2, 2);
    rules.setAngle(0, 90.0f);
    rules.setAngle(1, 0.0f);
    rules.setAngle(2, 360.0f);
    rules.setAngle(3, 180.0f);
    // turn only works out the new angle; setAngle stores it. Cell 0 goes from 90 to 0 and
    // completes row 0 with cell 1 and column 0 with cell 2 at the same moment, while cell 3 at 180
    // keeps the other two lines open.
    rules.setAngle(0, rules.turn(0, -90.0f).to);
    EXPECT_TRUE(rules.lockTest(0));
    EXPECT_TRUE(rules.isLocked(0) && rules.isLocked(1) && rules.isLocked(2));
    EXPECT_FALSE(rules.isLocked(3));
    EXPECT_FALSE(rules.solved());
}

TEST(TileRotRules, AnUprightTileStaysOpenUntilItsLineIsComplete) {
    qelTileRotRules rules(2, 3);
    // Every other cell is at 90, so neither row 0 nor column 0 is complete when cell 0 is tested.
    for (int32_t cell = 1; cell < 6; ++cell) rules.setAngle(cell, 90.0f);
    rules.setAngle(0, 0.0f);
    EXPECT_FALSE(rules.lockTest(0));
    EXPECT_FALSE(rules.isLocked(0));
}

TEST(TileRotRules, AScriptedPlayerWinsEveryDealAndTheWinComesOnce) {
    for (const Grid &grid : kGrids)
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            qelTileRotRules rules(grid.rows, grid.columns);
            SeededRandom random(seed);
            rules.deal(random);
            int wins = 0;
            for (int32_t cell = 0; cell < rules.count(); ++cell)
                for (int turns = 0; turns < 4 && !rules.isLocked(cell); ++turns) {
                    // An upright tile is left as it is, because another turn would spoil it; its
                    // remaining rounds only repeat the lock test. It locks when a later tile
                    // completes its row or column.
                    if (!qelTileMotion::isUpright(rules.angle(cell))) rules.setAngle(cell, rules.turn(cell, -90).to);
                    rules.lockTest(cell);
                    wins += rules.solved();
                }
            EXPECT_EQ(wins, 1) << seed;
        }
}

TEST(TileSwapAndRotateRules, EveryDealIsOneCycleWithQuarterAngles) {
    for (const Grid &grid : kGrids)
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            qelTileSwapAndRotateRules rules(grid.rows * grid.columns);
            SeededRandom random(seed);
            rules.deal(random);
            expectOneCycle(cells(rules), "seed " + std::to_string(seed));
            // Angles belong to tiles here, not to cells, so a tile keeps its angle when it is
            // exchanged. A start at 360 is allowed, since a tile away from home is unfinished even
            // when upright.
            for (int32_t tile = 0; tile < rules.count(); ++tile) {
                const float angle = rules.angle(tile);
                EXPECT_TRUE(angle == 90 || angle == 180 || angle == 270 || angle == 360) << angle;
            }
        }
}

TEST(TileSwapAndRotateRules, ATileLocksOnlyUprightInItsOwnCell) {
    struct Case {
        float angle;
        int32_t cell;
        bool locks;
    };
    const Case cases[] = {{0, 0, true},    {360, 0, true}, {90, 0, false}, {180, 0, false},
                          {270, 0, false}, {0, 1, false},  {360, 1, false}};
    for (const Case &c : cases) {
        // Each case needs fresh rules, because a lock made by one case would still hold in the
        // next.
        qelTileSwapAndRotateRules rules(2);
        rules.setAngle(0, c.angle);
        EXPECT_EQ(rules.lockIfHome(0, c.cell), c.locks) << c.angle << " in cell " << c.cell;
    }
}

TEST(TileSwapAndRotateRules, AScriptedPlayerWinsEveryDealAndTheWinComesOnce) {
    for (const Grid &grid : kGrids)
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            qelTileSwapAndRotateRules rules(grid.rows * grid.columns);
            SeededRandom random(seed);
            rules.deal(random);
            int wins = 0;
            for (int32_t cell = 0; cell < rules.count(); ++cell) {
                const std::vector<int32_t> deal = cells(rules);
                const int32_t from = int32_t(std::find(deal.begin(), deal.end(), cell) - deal.begin());
                if (from != cell) {
                    // This swap answers whether it was done, unlike the swap puzzle's, which lists
                    // the tiles that came home.
                    ASSERT_TRUE(rules.swap(cell, from));
                }
                // The lock is tried before each turn, so the four rounds cover the angle the tile
                // arrives with and the three others.
                for (int turns = 0; turns < 4 && !rules.lockIfHome(cell, cell); ++turns)
                    rules.setAngle(cell, rules.turn(cell).to);
                wins += rules.solved();
            }
            EXPECT_EQ(wins, 1) << seed;
            EXPECT_FALSE(rules.swap(0, 1)) << "locked tiles do not move";
        }
}

TEST(TileMotion, FartherGlidesRunFasterAndTheLongestArriveAtOnce) {
    struct Case {
        int32_t distance;
        std::optional<float> seconds;
    };
    // The expected time is 0.45 * (1 - distance / 1176): 588 is half way, so half of 0.45 is
    // 0.225. From 1176 on nothing would be left, and the empty result stands for a move without a
    // glide.
    const Case cases[] = {
        {0, 0.45f}, {588, 0.225f}, {1175, 0.45f / 1176.0f}, {1176, std::nullopt}, {1300, std::nullopt}};
    for (const Case &c : cases) {
        const std::optional<float> seconds = qelTileMotion::glideSeconds({0, 0}, {c.distance, 0}, 0.45f);
        ASSERT_EQ(seconds.has_value(), c.seconds.has_value()) << c.distance;
        if (seconds) {
            EXPECT_NEAR(*seconds, *c.seconds, 1e-6f) << c.distance;
        }
    }
    // A quarter of the time has passed, 0.1 of 0.4, so x is 25; y is -12.5 and is cut towards zero
    // to -12. With a duration of 0 the glide is already at its end.
    EXPECT_EQ(qelTileMotion::glidePosition({0, 0}, {100, -50}, 0.1f, 0.4f), (xuiPoint{25, -12}));
    EXPECT_EQ(qelTileMotion::glidePosition({0, 0}, {100, -50}, 0.0f, 0.0f), (xuiPoint{100, -50}));
}

TEST(TilePlacement, TurnedTilesShiftByThePixelOfTheirTable) {
    struct Case {
        float angle;
        std::optional<xuiPoint> square, other, swapAndRotate;
    };
    using P = xuiPoint;
    // The columns are the rotation puzzle with square tiles, the same with other tiles, and the
    // swap-and-rotate puzzle. An angle that is no quarter turn has no entry, so 45 gives an empty
    // result and not a zero shift.
    const Case cases[] = {
        {0, P{0, 0}, P{0, 0}, P{0, 0}},      {360, P{0, 0}, P{0, 0}, P{0, 0}},
        {90, P{0, 0}, P{-1, -1}, P{0, -1}},  {180, P{-1, -1}, P{-1, -1}, P{0, 0}},
        {270, P{-1, 0}, P{-1, -1}, P{0, 0}}, {45, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(qelTilePlacement::rotationPuzzleOffset(true, c.angle), c.square) << c.angle;
        EXPECT_EQ(qelTilePlacement::rotationPuzzleOffset(false, c.angle), c.other) << c.angle;
        EXPECT_EQ(qelTilePlacement::swapAndRotateOffset(c.angle), c.swapAndRotate) << c.angle;
    }
}

TEST(TilePlacement, TheHomeCellRoundsUpThePixelOfATurnedTile) {
    struct Case {
        xuiPoint at;
        int32_t row, column;
    };
    // Cells are 150 wide and high from (100, 50). A tile shifted up to y = 199 is 149 down and
    // rounds up to row 1, the same as at 200. Rounding up forgives a shift up or left only: x =
    // 251 is one pixel too far right and already counts as column 2.
    const Case cases[] = {
        {{100, 50}, 0, 0}, {{100, 49}, 0, 0}, {{250, 199}, 1, 1}, {{250, 200}, 1, 1}, {{251, 50}, 0, 2}};
    for (const Case &c : cases) {
        const auto cell = qelTilePlacement::cellRoundedUp(c.at, {100, 50}, 150, 150);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->row, c.row) << c.at.x << "," << c.at.y;
        EXPECT_EQ(cell->column, c.column) << c.at.x << "," << c.at.y;
    }
    // A cell width of 0 gives an empty result instead of a division by zero.
    EXPECT_FALSE(qelTilePlacement::cellRoundedUp({0, 0}, {0, 0}, 0, 10));
}

}  // namespace
