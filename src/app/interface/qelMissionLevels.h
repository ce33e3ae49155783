// An ordered list of level records (its children) with a play order: the base of a story
// mission and of a plain list of levels. Children that are not level records count for the
// indices but are skipped by the look-ups that need levels.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "xuiContainer.h"

class qelLevel;

class qelMissionLevels : public xuiContainer {
public:
    explicit qelMissionLevels(int32_t kind) : xuiContainer(kind) {}

    // The node as a list of levels (a mission or a plain list), else null.
    static qelMissionLevels *asList(xuiNode *node);

    // ---- The virtual operations, in slot order.

    // The child at the index (level or not); null outside 0 .. count - 1.
    virtual xuiNode *levelAt(int32_t index) const;
    // The sum of the levels' times.
    virtual float totalTime() const;
    virtual bool isValidIndex(int32_t index) const { return index >= 0 && index < childCount(); }
    // Nothing in the base.
    virtual void setSetsFromList(const std::u16string &) {}
    // 0 in the base.
    virtual int32_t totalSets() const { return 0; }
    // The first level whose location equals the name exactly.
    virtual qelLevel *findLevel(const std::u16string &name) const;
    // No element gives a level a second key: always null.
    virtual qelLevel *findLevelByKey(const std::u16string &) const { return nullptr; }
    // A new play order: 0 .. n - 1 over all children, then for i below n - 1 a draw r of the
    // runtime generator modulo n - i swaps the entries at i and i + r when r is not 0.
    virtual void shuffleOrder();
    // The location of the level at a position of the play order (the position wraps around);
    // false when the order is empty or the entry is not a level.
    virtual bool levelIdInOrder(uint32_t position, std::u16string &out) const;

    const std::vector<int32_t> &playOrder() const { return m_playOrder; }

private:
    std::vector<int32_t> m_playOrder;
};
