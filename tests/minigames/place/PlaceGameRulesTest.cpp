// The decisions of the place game without a window: the deal, the drop's tolerance, the tray's
// slots and scale, the glide.
#include <gtest/gtest.h>

#include <set>

#include "ScriptedRandom.h"
#include "qelPlaceGameRules.h"

namespace {

using Rules = qelPlaceGameRules;

TEST(PlaceGameRulesTest, ADealTakesDistinctCandidatesAsManyAsAskedOrThereAre) {
    const std::vector<int32_t> candidates = {1, 3, 4, 6, 7, 9};
    // The seed modulo 9 asks for 0 to 8 pieces, on both sides of the six candidates: seed 9 asks
    // for none, and seed 8 asks for eight and gets six.
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        SeededRandom random(seed);
        const int32_t count = int32_t(seed % 9);
        const std::vector<int32_t> taken = Rules::chooseCandidates(candidates, count, random);
        EXPECT_EQ(int32_t(taken.size()), std::min(count, int32_t(candidates.size())));
        const std::set<int32_t> distinct(taken.begin(), taken.end());
        EXPECT_EQ(distinct.size(), taken.size());
        for (int32_t index : taken) EXPECT_TRUE(std::count(candidates.begin(), candidates.end(), index));
    }
    ScriptedRandom never({7});
    EXPECT_EQ(Rules::chooseCandidates({5}, 10, never), std::vector<int32_t>{5}) << "one candidate, no shuffle";
}

TEST(PlaceGameRulesTest, TheRightTwinOnlyInTheRightHalf) {
    // 32767 is a draw in the upper half and 16383 one just below it. The last draw is high again,
    // so the refusal at x 511 can come only from the position.
    ScriptedRandom random({32767, 16383, 32767});
    EXPECT_TRUE(Rules::takesRightTwin(512, random));
    EXPECT_FALSE(Rules::takesRightTwin(600, random)) << "a draw below one half";
    EXPECT_FALSE(Rules::takesRightTwin(511, random)) << "left of x 512";
}

TEST(PlaceGameRulesTest, ADropWithinFivePixelsOfTheGapFillsIt) {
    const xuiRect gap{100, 200, 40, 30};
    struct Row {
        int32_t x, y;
        bool right;
    };
    // The gap covers x 100 to 139 and y 200 to 229. Five pixels more on each side accept x 95 to
    // 144 and y 195 to 234, and each pair of rows tests the last point inside and the first
    // outside.
    const Row rows[] = {
        {95, 210, true},  {94, 210, false},  {144, 210, true}, {145, 210, false},
        {120, 195, true}, {120, 194, false}, {120, 234, true}, {120, 235, false},
    };
    for (const Row &row : rows) EXPECT_EQ(Rules::isRightDrop(gap, row.x, row.y), row.right) << row.x << "," << row.y;
}

TEST(PlaceGameRulesTest, TheTrayCentresItsRowOfSlots) {
    EXPECT_EQ(Rules::slotWidth(880), 80);
    struct Row {
        const char *name;
        int32_t frameW, frameH;
        float scale;
    };
    // The scale is the smaller of 80 / width and 110 / height, and at most 1: a frame of 160 x 440
    // gives 0.5 and 0.25, so 0.25.
    const Row scales[] = {
        {"fits", 80, 110, 1.0f},
        {"too wide", 160, 40, 0.5f},
        {"too tall", 40, 220, 0.5f},
        {"both, the tighter wins", 160, 440, 0.25f},
    };
    for (const Row &row : scales) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ(Rules::trayScale(80, 110, row.frameW, row.frameH), row.scale);
    }
    // Three slots of 80 take 240 of the 880, so the row starts at 100 + 320 = 420. The first piece
    // lies at 420 + 20 and 640 + 35. The odd-sized third, in the slot at 580, has its halves
    // truncated: 580 + 29 and 640 + 49.
    EXPECT_EQ(Rules::traySlots({100, 640, 880, 110}, 80, {{40, 40}, {80, 110}, {21, 11}}),
              (std::vector<xuiPoint>{{440, 675}, {500, 640}, {609, 689}}));
    // The sum has to stay below the tray's width: 800 + 79 fits in 880, while 800 + 80, which
    // would fill it exactly, does not.
    EXPECT_TRUE(Rules::fitsTray(800, 79, 880));
    EXPECT_FALSE(Rules::fitsTray(800, 80, 880));
}

TEST(PlaceGameRulesTest, TheGlideBackToTheTray) {
    EXPECT_EQ(Rules::glidePosition({0, 100}, {100, 0}, 0.5f), xuiPoint(50, 50));
    // Half of 101 is 50.5, which is cut to 50.
    EXPECT_EQ(Rules::glidePosition({0, 100}, {101, 0}, 0.5f), xuiPoint(50, 50)) << "truncated";
    EXPECT_EQ(Rules::glidePosition({0, 100}, {100, 0}, 1.0f), xuiPoint(100, 0));
    EXPECT_FLOAT_EQ(Rules::glideScale(1.0f, 0.5f, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Rules::glideScale(1.0f, 3.0f, 1.0f), 1.0f) << "never above full size";
}

}  // namespace
