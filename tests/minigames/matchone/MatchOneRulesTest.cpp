// Match one's choices without a window: groups as runs of equal numbers with every item kept,
// deals that never repeat an item on show, the groups taken in turn or at random (a draw of
// the top value stays in range), targets that never repeat an id, offer at most one wildcard
// and none near the end, and boards that cannot be played refused instead of looping.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ScriptedRandom.h"
#include "qelMatchOneRules.h"
#include "qelRandomSource.h"

namespace {

using Item = qelMatchOneRules::Item;

class TopRandom : public qelRandomSource {
public:
    int32_t draw() override { return kMax; }
};

// Twenty items in three runs (numbers 1, 2, 1 again: a new group), and one wildcard.
std::vector<Item> items() {
    std::vector<Item> list;
    for (int i = 0; i < 20; ++i)
        list.push_back({u"i" + std::u16string(1, char16_t(u'a' + i)), i < 8 ? 1 : i < 14 ? 2 : 1});
    list.push_back({u"star", 0, true});
    return list;
}

TEST(MatchOneRules, GroupsAreRunsOfEqualNumbersAndKeepEveryItem) {
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        qelMatchOneRules rules(items(), false, 0.0f);
        SeededRandom random(seed);
        rules.deal(random);
        ASSERT_EQ(rules.groupCount(), 3);
        std::vector<int32_t> all;
        for (const auto &group : rules.groups()) {
            for (int32_t item : group) EXPECT_EQ(rules.item(item).group, rules.item(group[0]).group);
            all.insert(all.end(), group.begin(), group.end());
        }
        std::sort(all.begin(), all.end());
        for (int32_t i = 0; i < 20; ++i) EXPECT_EQ(all[size_t(i)], i) << seed;
    }
}

TEST(MatchOneRules, TheDealNeverGivesAnItemOnShowAndTakesTheGroupsInTurn) {
    for (bool grouped : {false, true})
        for (uint32_t seed = 1; seed <= 50; ++seed) {
            qelMatchOneRules rules(items(), grouped, 0.0f);
            SeededRandom random(seed);
            rules.deal(random);
            std::set<int32_t> shown;
            std::vector<int32_t> groupsOfDeal;
            for (int tile = 0; tile < 16; ++tile) {
                const int32_t item = rules.itemForTile(random, [&](int32_t i) { return shown.count(i) > 0; });
                ASSERT_GE(item, 0);
                EXPECT_TRUE(shown.insert(item).second) << "dealt twice";
                EXPECT_FALSE(rules.item(item).wildcard);
            }
        }
    qelMatchOneRules rules(items(), false, 0.0f);
    SeededRandom random(3);
    rules.deal(random);
    const auto groups = rules.groups();
    for (int k = 0; k < 6; ++k) {
        const int32_t item = rules.itemForTile(random, [](int32_t) { return false; });
        const auto &expected = groups[size_t(k % 3)];
        EXPECT_NE(std::find(expected.begin(), expected.end(), item), expected.end()) << "refill " << k;
    }
}

TEST(MatchOneRules, ATopDrawStaysInRange) {
    qelMatchOneRules rules(items(), true, 1.0f);
    TopRandom top;
    rules.deal(top);
    const int32_t item = rules.itemForTile(top, [](int32_t) { return false; });
    EXPECT_GE(item, 0);
    EXPECT_LT(item, 20);
    qelMatchOneRules::Targets targets;
    targets.onBoard = {0, 1, 2};
    targets.unlocked = {true, false, true};
    targets.tiles = 3;
    targets.unlockedCount = 2;
    targets.shown = {-1, -1, -1};
    const int32_t target = rules.itemForTarget(top, targets);
    EXPECT_TRUE(target == 0 || target == 1 || target == 2);
}

TEST(MatchOneRules, TargetsNeverRepeatAnIdAndOfferOneWildcardAtMostAndNoneNearTheEnd) {
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        // A wildcard on every other choice it may be offered.
        qelMatchOneRules rules(items(), false, 0.5f);
        SeededRandom random(seed);
        rules.deal(random);
        qelMatchOneRules::Targets targets;
        for (int32_t i = 0; i < 16; ++i) {
            targets.onBoard.push_back(i);
            targets.unlocked.push_back(false);
        }
        targets.tiles = 16;
        targets.shown = {-1, -1, -1};
        for (int32_t &slot : targets.shown) slot = rules.itemForTarget(random, targets);
        int wildcards = 0;
        for (int32_t slot : targets.shown) wildcards += slot >= 0 && rules.item(slot).wildcard;
        EXPECT_LE(wildcards, 1) << seed;
        for (int32_t slot : targets.shown) EXPECT_GE(slot, 0) << seed;
        EXPECT_NE(targets.shown[0], targets.shown[1]);
        EXPECT_NE(targets.shown[1], targets.shown[2]);
        EXPECT_NE(targets.shown[0], targets.shown[2]);
        // Three locked tiles left: no wildcard, and one unlocked item may come back.
        targets.unlocked.assign(16, true);
        targets.unlocked[0] = targets.unlocked[1] = targets.unlocked[2] = false;
        targets.unlockedCount = 13;
        targets.shown = {-1, -1, -1};
        for (int32_t &slot : targets.shown) {
            slot = rules.itemForTarget(random, targets);
            ASSERT_GE(slot, 0);
            EXPECT_FALSE(rules.item(slot).wildcard) << seed;
        }
    }
}

TEST(MatchOneRules, BoardsThatCannotBePlayedAreRefusedAndNoChoiceLoops) {
    struct Case {
        const char *name;
        std::vector<Item> items;
        int32_t tiles, targets;
        bool playable;
    };
    const std::vector<Item> all = items();
    const Case cases[] = {
        {"the demo's shape", all, 16, 3, true},
        {"as many items as tiles", std::vector<Item>(all.begin(), all.begin() + 16), 16, 3, false},
        {"only a wildcard", {{u"star", 0, true}}, 1, 1, false},
        {"fewer names than targets", {{u"a", 0}, {u"a", 0}, {u"a", 0}}, 1, 2, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qelMatchOneRules::problem(c.items, c.tiles, c.targets).empty(), c.playable) << c.name;
    // Every item on show: the deal gives up instead of drawing for ever.
    qelMatchOneRules rules(items(), false, 0.0f);
    SeededRandom random(1);
    rules.deal(random);
    EXPECT_EQ(rules.itemForTile(random, [](int32_t) { return true; }), -1);
}

}  // namespace
