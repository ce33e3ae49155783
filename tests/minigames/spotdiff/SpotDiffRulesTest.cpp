// The decisions of spot the difference without a window: the differences a game chooses, the
// side mode, saved entries, and points mirrored between the pictures.
#include <gtest/gtest.h>

#include <set>

#include "ScriptedRandom.h"
#include "osText.h"
#include "qelSpotDiffRules.h"
#include "xuiRandom.h"

namespace {

using Rules = qelSpotDiffRules;

// Feeds the spot-the-difference rules seeded or scripted random draws, saved text and coordinates,
// and compares what they return. The seeded test checks properties that must hold for many deals.
// The scripted ones pin how many draws are taken and in which order, so a change there breaks them
// even if the choice stays fair.
TEST(SpotDiffRulesTest, DifferencesAreDistinctPairsAsManyAsAskedOrAvailable) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        xuiRandomSeed(seed);
        const int32_t available = int32_t(seed % 9) + 1;
        // The two remainders drift apart, so shortage and zero both occur: seed 11 asks 11 of 3
        // pairs and gets 3, seed 12 asks none of 4 and gets an empty list.
        const int32_t count = int32_t(seed % 12);
        const auto differences = Rules::chooseDifferences(available, count, qelRandomSource::engine());
        EXPECT_EQ(int32_t(differences.size()), std::min(count, available));
        std::set<int32_t> indices;
        for (const Rules::Difference &difference : differences) {
            EXPECT_GE(difference.index, 0);
            EXPECT_LT(difference.index, available);
            indices.insert(difference.index);
        }
        EXPECT_EQ(indices.size(), differences.size()) << "no pair chosen twice";
    }
}

TEST(SpotDiffRulesTest, TheShuffleThenOneDrawPerDifferenceDecideTheChoice) {
    // Four pairs: three shuffle draws (entry i swaps with i + draw % (4 - i)), then the sides.
    ScriptedRandom random({1, 0, 1, 32767, 0, 16384});
    // The shuffle turns 0 1 2 3 into 1 0 2 3, keeps it, then swaps the last two; the first three
    // entries are taken. As a side draw, 16384 already counts as true.
    EXPECT_EQ(Rules::chooseDifferences(4, 3, random),
              (std::vector<Rules::Difference>{{1, true}, {0, false}, {3, true}}));
    EXPECT_TRUE(Rules::chooseDifferences(0, 5, random).empty()) << "a board without pairs";
    EXPECT_TRUE(Rules::chooseDifferences(3, -1, random).empty());
}

TEST(SpotDiffRulesTest, SideModeTwoDrawsOneOfTheOthers) {
    ScriptedRandom random({0, 32767});
    EXPECT_EQ(Rules::chooseSideMode(0, random), 0);
    EXPECT_EQ(Rules::chooseSideMode(1, random), 1);
    EXPECT_EQ(Rules::chooseSideMode(2, random), 1) << "below one half (modes 0 and 1 drew nothing)";
    EXPECT_EQ(Rules::chooseSideMode(2, random), 0);
}

TEST(SpotDiffRulesTest, SavedEntries) {
    struct Row {
        const char16_t *text;
        std::optional<Rules::SavedEntry> entry;
    };
    // The side is false for the exact text left, but true for right, Left and an empty side. The
    // colon must come before the comma, while an empty id is accepted.
    const Row rows[] = {
        {u"vase:right,1", Rules::SavedEntry{u"vase", true, true}},
        {u"vase:left,0", Rules::SavedEntry{u"vase", false, false}},
        {u"vase:Left,1", Rules::SavedEntry{u"vase", true, true}},
        {u"vase:left,2", Rules::SavedEntry{u"vase", false, false}},
        {u":,", Rules::SavedEntry{u"", true, false}},
        {u"vase", std::nullopt},
        {u"vase:left", std::nullopt},
        {u"vase,1:left", std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(osToUtf8(row.text));
        EXPECT_EQ(Rules::parseEntry(row.text), row.entry);
    }
}

TEST(SpotDiffRulesTest, PointsBetweenThePictures) {
    // The shift is the distance 500, not the edge 512, so 600 becomes 100.
    EXPECT_EQ(Rules::toLeftPicture(600, 512, 500), 100);
    EXPECT_EQ(Rules::toLeftPicture(512, 512, 500), 512) << "right x itself is on the left";
    EXPECT_EQ(Rules::toOtherPicture(100, 512, 500), 600);
    EXPECT_EQ(Rules::toOtherPicture(600, 512, 500), 100);
}

}  // namespace
