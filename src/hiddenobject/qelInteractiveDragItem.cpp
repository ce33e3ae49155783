/*
 * Replaces the steps in which the carried picture differs from a start item, so that order, use
 * and the end of a flight also involve m_startItem.
 */
#include "qelInteractiveDragItem.h"

#include "xuiContainer.h"
#include "zeb.h"

bool qelInteractiveDragItem::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindInteractiveDragItem, kKindImage, kKindControl});
}

void qelInteractiveDragItem::onFound(xuiContainer *area) {
    setArea(area);
    // Saved before centreOn() changes the rectangle, because a refused drop flies back to it.
    setReturnRect(rect());
    moveIntoArea(area);
    int32_t x = 0, y = 0;
    zebGetMouseState(&x, &y);
    centreOn(x, y);
    setFlag(kNodeFlagUpdate | kNodeFlagRender | kNodeFlagEvents, true);
    takeHold();
}

bool qelInteractiveDragItem::refusedAsOutOfOrder() const {
    return m_startItem ? m_startItem->outOfOrder() : outOfOrder();
}

void qelInteractiveDragItem::markUsedForUse() {
    markUsed();
    if (m_startItem) m_startItem->markUsed();
}

// The base version is not called, since it would show this picture again.
void qelInteractiveDragItem::endFlightBack() {
    if (m_startItem) m_startItem->release();
    setFlag(kNodeFlagUpdate | kNodeFlagRender | kNodeFlagEvents, false);
}
