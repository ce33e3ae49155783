// The rules of match two, without a window: when two cards match, the count of compared and
// matched pairs and the win (reported once), the deal's shuffle of the board's children (only
// cards move) and the layout of the cards in a grid. A level is checked before it is played:
// it must hold enough matching pairs for its pair count.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "xuiPoint.h"

class qelRandomSource;

class qelMatchTwoRules {
public:
    // Match types: they share one matching rule and differ in the labels and panel page shown.
    static constexpr int32_t kIdentical = 0;
    static constexpr int32_t kSameColour = 1;
    static constexpr int32_t kSameType = 2;
    static constexpr int32_t kUsedTogether = 3;
    // A level holds at most this many cards.
    static constexpr int32_t kMaxCards = 64;

    struct Card {
        int32_t value = 0;
        // 0 none, 1 "first", 2 "second", 3 "third".
        int32_t group = 0;
    };

    // Equal values, and groups both 0 or different: two cards of one value and one variant are
    // no pair.
    static bool match(Card a, Card b);

    explicit qelMatchTwoRules(int32_t pairs = 0) : m_pairs(pairs) {}

    struct Outcome {
        bool matched = false;
        // True once: on the compare that matched the last pair.
        bool won = false;
    };
    // One compared pair.
    Outcome compare(Card a, Card b);
    int32_t attempts() const { return m_attempts; }
    int32_t matchedPairs() const { return m_matched; }
    int32_t pairs() const { return m_pairs; }

    // The exchanges of the deal over a row of children (true where a child is a card): for i
    // from 0 to n - 2, child i with child i + draw % (n - i) when that is another place and both
    // are cards.
    static std::vector<std::pair<int32_t, int32_t>> shuffle(const std::vector<bool> &isCard, qelRandomSource &random);
    // The place of the i-th child of a grid of the columns, cells of w x h.
    static xuiPoint cell(int32_t index, int32_t columns, int32_t w, int32_t h);

    // The most pairs the cards can make (each card in one pair at most).
    static int32_t possiblePairs(const std::vector<Card> &cards);
    // What makes a level unplayable, or empty: no cards, too many, a pair count below 1 or above
    // what the cards can make, a missing face-down look.
    static std::u16string problem(const std::vector<Card> &cards, int32_t pairs, bool hasOverlays);

private:
    int32_t m_pairs = 0;
    int32_t m_matched = 0;
    int32_t m_attempts = 0;
};
