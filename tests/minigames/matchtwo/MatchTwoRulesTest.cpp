// Match two's rules without a window: which cards match, the deal's exchanges over many seeds
// (every card kept, nothing else moved), the counts and the win reported once, the layout, and
// the check of a level's cards against its pair count.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "ScriptedRandom.h"
#include "qelMatchTwoRules.h"

namespace {

using Card = qelMatchTwoRules::Card;

// Group 0 marks a plain card, which matches any card of its value. Two cards with the same group
// other than 0 do not match: {1, 1} goes with {1, 2} but not with another {1, 1}.
TEST(MatchTwoRules, CardsMatchOnEqualValuesUnlessTheyShareAVariant) {
    struct Case {
        Card a, b;
        bool match;
    };
    const Case cases[] = {
        {{1, 0}, {1, 0}, true}, {{1, 1}, {1, 2}, true},  {{1, 1}, {1, 1}, false},
        {{1, 0}, {1, 2}, true}, {{1, 0}, {2, 0}, false}, {{3, 3}, {3, 1}, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(qelMatchTwoRules::match(c.a, c.b), c.match)
            << c.a.value << "/" << c.a.group << " with " << c.b.value << "/" << c.b.group;
        // The result must not depend on which card was turned over first.
        EXPECT_EQ(qelMatchTwoRules::match(c.b, c.a), c.match);
    }
}

TEST(MatchTwoRules, TheDealKeepsEveryCardAndMovesNothingElse) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        // Children: cards, with a label and an image among them.
        std::vector<bool> isCard(20, true);
        // Places 3 and 11 stand for children that are not cards; the deal must never name them in
        // an exchange.
        isCard[3] = isCard[11] = false;
        std::vector<int32_t> children(isCard.size());
        // Each child starts with its own index as its value, so the values tell afterwards where
        // everything went.
        std::iota(children.begin(), children.end(), 0);
        SeededRandom random(seed);
        // The deal returns a list of exchanges instead of moving anything itself. They have to be
        // applied in order, as each one works on the result of those before it.
        for (const auto &[i, j] : qelMatchTwoRules::shuffle(isCard, random)) {
            ASSERT_TRUE(isCard[size_t(i)] && isCard[size_t(j)]) << seed;
            std::swap(children[size_t(i)], children[size_t(j)]);
        }
        EXPECT_EQ(children[3], 3);
        EXPECT_EQ(children[11], 11);
        std::vector<int32_t> sorted = children;
        std::sort(sorted.begin(), sorted.end());
        // After sorting, the values must again be 0 to 19. A lost or doubled card would show as a
        // gap or a repeat.
        for (size_t k = 0; k < sorted.size(); ++k) EXPECT_EQ(sorted[k], int32_t(k));
    }
}

TEST(MatchTwoRules, EveryComparedPairCountsAndTheWinComesOnce) {
    qelMatchTwoRules rules(2);
    EXPECT_FALSE(rules.compare({1, 0}, {2, 0}).matched);
    const auto first = rules.compare({1, 0}, {1, 0});
    EXPECT_TRUE(first.matched);
    EXPECT_FALSE(first.won);
    // Equal values but the same variant: this is a miss, yet it counts as the third attempt.
    EXPECT_FALSE(rules.compare({2, 1}, {2, 1}).matched);
    const auto last = rules.compare({2, 1}, {2, 2});
    EXPECT_TRUE(last.won);
    EXPECT_EQ(rules.attempts(), 4);
    EXPECT_EQ(rules.matchedPairs(), 2);
    // The pair does match, but the two pairs asked for were already found, so the win is not
    // reported again.
    EXPECT_FALSE(rules.compare({5, 0}, {5, 0}).won) << "the win is reported once";
}

TEST(MatchTwoRules, CardsStandInRowsOfTheColumns) {
    EXPECT_EQ(qelMatchTwoRules::cell(0, 4, 100, 120), (xuiPoint{0, 0}));
    // Index 5 in four columns is column 5 % 4 = 1 and row 5 / 4 = 1, which gives x = 100 and y =
    // 120.
    EXPECT_EQ(qelMatchTwoRules::cell(5, 4, 100, 120), (xuiPoint{100, 120}));
    // Zero columns give the corner instead of a division by zero.
    EXPECT_EQ(qelMatchTwoRules::cell(5, 0, 100, 120), (xuiPoint{0, 0}));
}

TEST(MatchTwoRules, ALevelNeedsTheCardsForItsPairs) {
    struct Case {
        const char *name;
        std::vector<Card> cards;
        int32_t pairs;
        bool overlays;
        bool playable;
    };
    const std::vector<Card> six = {{1, 0}, {1, 0}, {2, 0}, {2, 0}, {3, 1}, {3, 2}};
    // The six cards make three pairs, so asking for two or three is playable and asking for four
    // is not. A count of zero, no cards, and 65 cards are refused as well.
    const Case cases[] = {
        {"three pairs", six, 3, true, true},
        {"fewer pairs asked", six, 2, true, true},
        {"more pairs than the cards make", six, 4, true, false},
        {"no pair count", six, 0, true, false},
        {"one variant twice is no pair", {{1, 1}, {1, 1}}, 1, true, false},
        {"no face-down look", six, 3, false, false},
        {"no cards", {}, 1, true, false},
        {"too many cards", std::vector<Card>(65, Card{1, 0}), 1, true, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qelMatchTwoRules::problem(c.cards, c.pairs, c.overlays).empty(), c.playable) << c.name;
    // The three cards of variant 1 cannot pair with each other. One goes with variant 2, one with
    // the plain card, and the third is left over.
    EXPECT_EQ(qelMatchTwoRules::possiblePairs({{1, 1}, {1, 1}, {1, 1}, {1, 2}, {1, 0}}), 2);
}

}  // namespace
