/*
 * Looks up and totals the level records among a node's children, and keeps a shuffled play order
 * of child indices. The order is empty until shuffleOrder runs and is not updated when children
 * change later.
 */
#include "qelMissionLevels.h"

#include <utility>

#include "qelLevel.h"
#include "qelLevels.h"
#include "qelMission.h"
#include "xuiRandom.h"

qelMissionLevels *qelMissionLevels::asList(xuiNode *node) {
    if (qelMission *mission = xuiCast<qelMission>(node)) return mission;
    return xuiCast<qelLevels>(node);
}

xuiNode *qelMissionLevels::levelAt(int32_t index) const { return isValidIndex(index) ? childAt(index) : nullptr; }

float qelMissionLevels::totalTime() const {
    float total = 0.0f;
    for (xuiControl *child : children())
        if (const qelLevel *level = xuiCast<qelLevel>(child)) total += static_cast<float>(level->time);
    return total;
}

qelLevel *qelMissionLevels::findLevel(const std::u16string &name) const {
    for (xuiControl *child : children())
        if (qelLevel *level = xuiCast<qelLevel>(child); level && level->location == name) return level;
    return nullptr;
}

void qelMissionLevels::shuffleOrder() {
    const int32_t n = childCount();
    m_playOrder.clear();
    for (int32_t i = 0; i < n; ++i) m_playOrder.push_back(i);
    // Each step draws from the entries not yet placed: with n = 4 and i = 1, a draw of 2 swaps
    // entries 1 and 3.
    for (int32_t i = 0; i < n - 1; ++i) {
        const int32_t r = xuiRandom() % (n - i);
        if (r != 0) std::swap(m_playOrder[i], m_playOrder[i + r]);
    }
}

// With three entries, position 4 reads entry 1. On false, out is left unchanged.
bool qelMissionLevels::levelIdInOrder(uint32_t position, std::u16string &out) const {
    if (m_playOrder.empty()) return false;
    const qelLevel *level = xuiCast<qelLevel>(levelAt(m_playOrder[position % m_playOrder.size()]));
    if (!level) return false;
    out = level->location;
    return true;
}
