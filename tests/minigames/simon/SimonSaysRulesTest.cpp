// Simon says' rules without a window: sequences over many seeds (their length, no pad twice in a
// row, every pad on the board, a board of one pad that still ends) and answers judged in order.
#include <gtest/gtest.h>

#include "ScriptedRandom.h"
#include "qelSimonSaysRules.h"

namespace {

using R = qelSimonSaysRules;

TEST(SimonSaysRulesTest, SequencesNeverRepeatAPadAtOnceAndStayOnTheBoard) {
    for (int32_t pads : {2, 4, 6}) {
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            SeededRandom random(seed);
            const std::vector<int32_t> sequence = R::buildSequence(7, pads, random);
            ASSERT_EQ(sequence.size(), 7u);
            for (size_t i = 0; i < sequence.size(); ++i) {
                EXPECT_TRUE(sequence[i] >= 0 && sequence[i] < pads) << pads << " pads, seed " << seed;
                if (i > 0) {
                    EXPECT_NE(sequence[i], sequence[i - 1]) << pads << " pads, seed " << seed;
                }
            }
        }
    }
    // A unit draw of exactly 1 gives the first pad.
    ScriptedRandom top({32767, 0});
    EXPECT_EQ(R::buildSequence(1, 4, top), std::vector<int32_t>{0});
}

TEST(SimonSaysRulesTest, OnePadRepeatsAndNoPadGivesNothing) {
    SeededRandom random(3);
    EXPECT_EQ(R::buildSequence(4, 1, random), (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_TRUE(R::buildSequence(4, 0, random).empty());
}

TEST(SimonSaysRulesTest, AnswersAreJudgedInOrderUntilTheRoundIsAnswered) {
    struct Case {
        const char *name;
        std::vector<int32_t> pads;
        std::vector<R::Answer> answers;
    };
    using A = R::Answer;
    const Case cases[] = {
        {"in order", {2, 0, 3}, {A::kRight, A::kRight, A::kRight}},
        {"a wrong second pad", {2, 1}, {A::kRight, A::kWrong}},
        {"past the end", {2, 0, 3, 1}, {A::kRight, A::kRight, A::kRight, A::kNotJudged}},
    };
    for (const Case &c : cases) {
        R rules;
        rules.startRound({2, 0, 3});
        for (size_t i = 0; i < c.pads.size(); ++i) EXPECT_EQ(rules.answer(c.pads[i]), c.answers[i]) << c.name << i;
    }
    R empty;
    empty.startRound({});
    EXPECT_TRUE(empty.roundAnswered()) << "a round of no pad is answered at once";
}

}  // namespace
