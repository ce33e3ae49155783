// The rules of match one, without a window: which item each board tile gets and which item each
// target slot asks for. Items are taken from groups (runs of items with equal group numbers,
// each shuffled, the list of groups shuffled too), in turn or, on a grouped board, at random;
// an item already on show is never dealt twice. Targets name items still on locked tiles, one
// already unlocked item once three or fewer locked tiles remain, and now and then a wildcard
// while more remain; no two targets name the same item and at most one names a wildcard.
//
// Items are numbered in the order of the board's items container. Every re-choice is bounded:
// a board whose items cannot give an answer is refused before play (problem).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class qelRandomSource;

class qelMatchOneRules {
public:
    static constexpr float kDefaultWildcardChance = 1.0f / 37.0f;
    // Past this many locked tiles left no already unlocked item is offered and wildcards are.
    static constexpr int32_t kEndGameTiles = 3;
    // A choice drawn again this often gives up (the board check makes that unreachable).
    static constexpr int32_t kMaxRedraws = 10000;

    struct Item {
        std::u16string id;
        int32_t group = 0;
        bool wildcard = false;
    };

    qelMatchOneRules() = default;
    qelMatchOneRules(std::vector<Item> items, bool grouped, float wildcardChance);

    // What makes a board unplayable, or empty: no item that is not a wildcard, no more plain
    // items than tiles (a refill needs an item that is not on show), fewer distinct plain ids
    // than target slots.
    static std::u16string problem(const std::vector<Item> &items, int32_t tiles, int32_t targets);

    // The groups and their order for a new deal.
    void deal(qelRandomSource &random);
    // The next item for a board tile; isShown tells an item already on show. -1 when none.
    int32_t itemForTile(qelRandomSource &random, const std::function<bool(int32_t)> &isShown);

    // What the target choice looks at: the items on the board in their own order with whether
    // each one's tile is unlocked, the board's tile count and unlocked count, and the ids the
    // targets show.
    struct Targets {
        std::vector<int32_t> onBoard;
        std::vector<bool> unlocked;
        int32_t tiles = 0;
        int32_t unlockedCount = 0;
        std::vector<int32_t> shown;
    };
    // The item a target slot shows next; -1 when none can be found.
    int32_t itemForTarget(qelRandomSource &random, const Targets &targets);
    void resetTargetCursor() { m_targetCursor = 0; }

    const std::vector<Item> &items() const { return m_items; }
    const Item &item(int32_t index) const { return m_items[size_t(index)]; }
    bool sameId(int32_t a, int32_t b) const { return a >= 0 && b >= 0 && item(a).id == item(b).id; }
    int32_t groupCount() const { return int32_t(m_groups.size()); }
    // The groups' items, in their dealing order.
    std::vector<std::vector<int32_t>> groups() const;

private:
    struct Group {
        int32_t number = 0;
        std::vector<int32_t> items;
        size_t next = 0;
    };
    int32_t nextOf(Group &group, qelRandomSource &random);
    int32_t candidateFor(qelRandomSource &random, const Targets &targets);

    std::vector<Item> m_items;
    std::vector<Group> m_groups;
    std::vector<int32_t> m_wildcards;
    bool m_grouped = false;
    float m_wildcardChance = kDefaultWildcardChance;
    size_t m_groupCursor = 0;
    size_t m_targetCursor = 0;
};
