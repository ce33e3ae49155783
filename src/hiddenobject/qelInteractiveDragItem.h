// The picture carried instead of a start item (the start item stays hidden in the scene while it
// is held). It answers its own kind, not the start item's, so a list never holds it; its use
// marks its start item used too, and after a refused drop its flight back gives the start item
// back to the scene.
#pragma once
#include "qelInteractiveStartItem.h"

class qelInteractiveDragItem : public qelInteractiveStartItem {
public:
    static constexpr int32_t kKind = kKindInteractiveDragItem;

    bool isKindOf(int32_t kind) const override;
    // Taken from its place into the area, centred on the mouse, held.
    void onFound(xuiContainer *area) override;

    qelInteractiveStartItem *startItem() const { return m_startItem; }
    void setStartItem(qelInteractiveStartItem *item) { m_startItem = item; }

protected:
    bool refusedAsOutOfOrder() const override;
    void markUsedForUse() override;
    void endFlightBack() override;

private:
    qelInteractiveStartItem *m_startItem = nullptr;
};
