#include "qelMap.h"

#include "qelSlots.h"
#include "xuiLabel.h"

std::u16string qelMap::rankTitle(int32_t index) const {
    const xuiLabel *label = rankLabel(index);
    return label ? label->caption() : std::u16string();
}

void qelMap::setRankLabel(int32_t index, xuiLabel *label) { qelStoreSlot(m_rankLabels, index, label); }

xuiLabel *qelMap::rankLabel(int32_t index) const { return qelSlotAt(m_rankLabels, index); }

bool qelMap::isKindOf(int32_t kind) const { return answersKinds(kind, {kKindMap, kKindContainer, kKindControl}); }
