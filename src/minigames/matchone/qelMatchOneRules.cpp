/*
 * Chooses items by number for board tiles and target slots. A deal splits the plain items into
 * groups and sets the wildcards aside; tile choices then draw from the groups, while target
 * choices walk the items on the board and may swap in a wildcard. Group and target cursors persist
 * between calls, so successive choices move on instead of starting over, and deal must run before
 * the first choice. Both choosers redraw on a repeat, up to a fixed number of tries, and answer -1
 * on failure.
 */
#include "qelMatchOneRules.h"

#include <algorithm>
#include <set>

#include "qelRandomSource.h"
#include "qelShuffle.h"

namespace {

std::u16string number(int64_t value) {
    // Digits and the minus sign are ASCII, so widening each char gives valid UTF-16.
    const std::string text = std::to_string(value);
    return {text.begin(), text.end()};
}

}  // namespace

qelMatchOneRules::qelMatchOneRules(std::vector<Item> items, bool grouped, float wildcardChance)
    : m_items(std::move(items)), m_grouped(grouped), m_wildcardChance(wildcardChance) {}

std::u16string qelMatchOneRules::problem(const std::vector<Item> &items, int32_t tiles, int32_t targets) {
    std::set<std::u16string> ids;
    int32_t plain = 0;
    for (const Item &item : items)
        if (!item.wildcard) {
            ++plain;
            ids.insert(item.id);
        }
    if (plain == 0) return u"the board has no items";
    // Equality is refused too: 20 tiles with 20 plain items would leave nothing for a refill, so
    // 21 are needed.
    if (plain <= tiles)
        return u"the board has " + number(plain) + u" items for " + number(tiles) + u" tiles; it needs more";
    if (int32_t(ids.size()) < targets)
        return u"the board's items have " + number(int64_t(ids.size())) + u" names for " + number(targets) +
               u" targets";
    return {};
}

void qelMatchOneRules::deal(qelRandomSource &random) {
    m_groups.clear();
    m_wildcards.clear();
    for (int32_t index = 0; index < int32_t(m_items.size()); ++index) {
        const Item &item = m_items[size_t(index)];
        if (item.wildcard) {
            m_wildcards.push_back(index);
            continue;
        }
        // Only neighbours with equal numbers share a group: group numbers 1, 1, 2, 1 make three
        // groups. A wildcard in between does not break a run, as it is skipped above.
        if (m_groups.empty() || m_groups.back().number != item.group) {
            if (!m_groups.empty()) qelShuffle(m_groups.back().items, random);
            m_groups.push_back({item.group, {}, 0});
        }
        m_groups.back().items.push_back(index);
    }
    qelShuffle(m_groups, random);
    m_groupCursor = 0;
    m_targetCursor = 0;
}

int32_t qelMatchOneRules::nextOf(Group &group, qelRandomSource &random) {
    // A used-up group is reshuffled and begins again, so its items all come up once before one
    // repeats within a round. Index 0 exists because deal opens a group only to put an item in it.
    if (group.next >= group.items.size()) {
        group.next = 0;
        qelShuffle(group.items, random);
    }
    return group.items[group.next++];
}

int32_t qelMatchOneRules::itemForTile(qelRandomSource &random, const std::function<bool(int32_t)> &isShown) {
    if (m_groups.empty()) return -1;
    for (int32_t tries = 0; tries < kMaxRedraws; ++tries) {
        size_t chosen;
        if (m_grouped) {
            chosen = size_t(random.index(int32_t(m_groups.size())));
        } else {
            // Wrapped before use, so with three groups the turns run 0, 1, 2, 0. The cursor moves
            // on even when the drawn item is then rejected as already shown.
            if (m_groupCursor >= m_groups.size()) m_groupCursor = 0;
            chosen = m_groupCursor++;
        }
        const int32_t item = nextOf(m_groups[chosen], random);
        if (!isShown(item)) return item;
    }
    return -1;
}

int32_t qelMatchOneRules::candidateFor(qelRandomSource &random, const Targets &targets) {
    std::vector<int32_t> candidates, unlocked;
    // Relies on onBoard and unlocked having the same length and order.
    for (size_t k = 0; k < targets.onBoard.size(); ++k)
        (targets.unlocked[k] ? unlocked : candidates).push_back(targets.onBoard[k]);
    // With 20 tiles and 17 unlocked, 3 remain: one random unlocked item joins the end of the list
    // and wildcards stop.
    const int32_t remaining = targets.tiles - targets.unlockedCount;
    if (remaining <= kEndGameTiles && !unlocked.empty())
        candidates.push_back(unlocked[size_t(random.index(int32_t(unlocked.size())))]);
    int32_t result = -1;
    if (!candidates.empty()) {
        // The list can shrink between calls as tiles unlock, so a cursor of 5 over 4 candidates
        // goes back to 0.
        if (m_targetCursor >= candidates.size()) m_targetCursor = 0;
        result = candidates[m_targetCursor++];
    }
    // The chance is drawn on every choice, whatever else holds.
    const bool wildcard = random.unit() <= m_wildcardChance;
    // A wildcard replaces the candidate after the cursor has moved, so that candidate loses its
    // turn.
    if (wildcard && remaining > kEndGameTiles && !m_wildcards.empty())
        result = m_wildcards[size_t(random.index(int32_t(m_wildcards.size())))];
    return result;
}

int32_t qelMatchOneRules::itemForTarget(qelRandomSource &random, const Targets &targets) {
    // Empty slots hold a negative number and must be passed over before item() indexes with it.
    const bool wildcardShown =
        std::any_of(targets.shown.begin(), targets.shown.end(), [&](int32_t i) { return i >= 0 && item(i).wildcard; });
    for (int32_t tries = 0; tries < kMaxRedraws; ++tries) {
        const int32_t result = candidateFor(random, targets);
        if (result < 0) return -1;
        const bool repeated = std::any_of(targets.shown.begin(), targets.shown.end(),
                                          [&](int32_t shown) { return sameId(shown, result); });
        // Trying again helps because candidateFor has already moved its cursor to the next
        // candidate.
        if (repeated || (item(result).wildcard && wildcardShown)) continue;
        return result;
    }
    return -1;
}

std::vector<std::vector<int32_t>> qelMatchOneRules::groups() const {
    std::vector<std::vector<int32_t>> lists;
    for (const Group &group : m_groups) lists.push_back(group.items);
    return lists;
}
