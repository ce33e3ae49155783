// The common base of a scene's use-and-drag pieces: a findable picture with the state of its
// interaction and whether, once used, an end item shows or vanishes.
#pragma once
#include "qelEyeSpyImage.h"

class qelInteractiveItem : public qelEyeSpyImage {
public:
    static constexpr int32_t kKind = kKindInteractiveItem;
    // The states of a start or drag item.
    enum class ItemState : int32_t {
        kItemIdle = 0,
        kItemHeld = 2,
        kItemUsed = 3,
        kItemFinished = 4,
        kItemFlyingBack = 5
    };
    using enum ItemState;

    explicit qelInteractiveItem(int32_t kind = kKindInteractiveItem) : qelEyeSpyImage(kind) {}

    bool isKindOf(int32_t kind) const override;

    // "onactivedisplayon": true, an end item shows when used; false, it vanishes.
    bool displayOnActive() const { return m_displayOnActive; }
    void setDisplayOnActive(bool on) { m_displayOnActive = on; }
    ItemState itemState() const { return m_itemState; }

protected:
    void setItemState(ItemState state) { m_itemState = state; }

private:
    bool m_displayOnActive = true;
    ItemState m_itemState = kItemIdle;
};
