/*
 * Counts compared and matched pairs, and works out the deal, the grid places and whether a level
 * can be won. Only compare changes the object; the other functions here are static and depend on
 * their arguments alone, with problem relying on possiblePairs for the upper limit of the pair
 * count.
 */
#include "qelMatchTwoRules.h"

#include <algorithm>
#include <map>

#include "qelRandomSource.h"

namespace {

std::u16string number(int64_t value) {
    const std::string text = std::to_string(value);
    return {text.begin(), text.end()};
}

}  // namespace

bool qelMatchTwoRules::match(Card a, Card b) {
    return a.value == b.value && ((a.group == 0 && b.group == 0) || a.group != b.group);
}

qelMatchTwoRules::Outcome qelMatchTwoRules::compare(Card a, Card b) {
    ++m_attempts;
    Outcome outcome;
    outcome.matched = match(a, b);
    if (!outcome.matched) return outcome;
    ++m_matched;
    // The count has just grown, so equality holds on one compare only, and a pair count of 0 is
    // never reported as won.
    outcome.won = m_matched == m_pairs;
    return outcome;
}

std::vector<std::pair<int32_t, int32_t>> qelMatchTwoRules::shuffle(const std::vector<bool> &isCard,
                                                                   qelRandomSource &random) {
    std::vector<std::pair<int32_t, int32_t>> swaps;
    const auto n = int32_t(isCard.size());
    for (int32_t i = 0; i + 1 < n; ++i) {
        // The divisor is at least 2 here. A number is drawn even where no swap follows, so n
        // children take n - 1 draws. Swaps join cards only, so isCard stays true to the board
        // while they are applied in order.
        const int32_t k = random.draw() % (n - i);
        if (k != 0 && isCard[size_t(i)] && isCard[size_t(i + k)]) swaps.emplace_back(i, i + k);
    }
    return swaps;
}

xuiPoint qelMatchTwoRules::cell(int32_t index, int32_t columns, int32_t w, int32_t h) {
    if (columns <= 0) return {};
    // Cells fill row by row: with 3 columns and cells of 10 x 20, index 7 lands at (10, 40).
    return {index % columns * w, index / columns * h};
}

int32_t qelMatchTwoRules::possiblePairs(const std::vector<Card> &cards) {
    // Per value, the cards make a complete multipartite graph: a card without a group is a part
    // of its own, the cards of one group a part together. Its largest matching is half the cards,
    // unless one part is larger than all the others together.
    std::map<int32_t, std::map<int32_t, int32_t>> parts;
    std::map<int32_t, int32_t> counts;
    for (const Card &card : cards) {
        ++counts[card.value];
        if (card.group != 0) ++parts[card.value][card.group];
    }
    int32_t pairs = 0;
    for (const auto &[value, count] : counts) {
        int32_t largest = std::min(count, 1);
        for (const auto &[group, size] : parts[value]) largest = std::max(largest, size);
        // Three cards of group 1 and one of group 2 give min(4 / 2, 4 - 3) = 1 pair; three cards
        // without a group give min(3 / 2, 3 - 1) = 1.
        pairs += std::min(count / 2, count - largest);
    }
    return pairs;
}

std::u16string qelMatchTwoRules::problem(const std::vector<Card> &cards, int32_t pairs, bool hasOverlays) {
    // The first problem found is the one returned, so the order of the checks decides which
    // message a level with several gets.
    if (cards.empty()) return u"the board has no cards";
    if (int32_t(cards.size()) > kMaxCards)
        return u"the board has " + number(int64_t(cards.size())) + u" cards, more than " + number(kMaxCards);
    if (!hasOverlays) return u"the board has no \"select\" or \"highlight\" texture for the cards' backs";
    const int32_t possible = possiblePairs(cards);
    if (pairs < 1 || pairs > possible)
        return u"the pair count " + number(pairs) + u" is not 1 to the " + number(possible) +
               u" pairs the cards can make";
    return {};
}
