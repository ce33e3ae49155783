// An item of an interactive list entry that the player finds, picks up and carries with the
// mouse to use it on its end item. Picked up, it moves into the area (or hands over to its drag
// item, the picture carried instead) and follows the mouse; a click on the end item uses it, a
// click elsewhere outside the place it was taken from sends it flying back there. Item states:
// idle, held, used (fading out), finished, flying back.
#pragma once
#include "qelInteractiveItem.h"
#include "xuiRect.h"
#include "xuiStopwatch.h"

class qelEyeSpyItemArea;
class qelInteractiveDragItem;
class qelInteractiveEndItem;

class qelInteractiveStartItem : public qelInteractiveItem {
public:
    static constexpr int32_t kKind = kKindInteractiveStartItem;
    static constexpr float kFlyBackDuration = 0.25f;
    static constexpr float kUsedFadeDuration = 0.1f;

    qelInteractiveStartItem() : qelInteractiveItem(kKindInteractiveStartItem) {}

    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;
    // Only a held item looks at events, and it never consumes one.
    bool handleEvent(const xuiEvent &event) override;
    // A used item: finished, with its end item in its used look.
    void setDone(bool done) override;
    // The pick-up: the area holds an item and the entry's name pulses.
    void onFound(xuiContainer *area) override;
    // Following the mouse, the use on the end item, the refused drop; answers not consumed.
    virtual bool handleItemEvent(const xuiEvent &event);

    // The point lies in the end item's rectangle (its pixels are not asked).
    bool isOverEndItem(int32_t x, int32_t y) const;
    // Available again: drawn, clickable, not held.
    void release();
    void markUsed();
    // An item the area holds (held, flying back or used) goes back to its place in the scene,
    // so that it goes with the scene's document.
    void returnHome();

    qelInteractiveEndItem *endItem() const { return m_endItem; }
    void setEndItem(qelInteractiveEndItem *item) { m_endItem = item; }
    qelInteractiveDragItem *dragItem() const { return m_dragItem; }
    void setDragItem(qelInteractiveDragItem *item) { m_dragItem = item; }
    // The end item the use shows: its own, else its drag item's.
    qelInteractiveEndItem *usedEndItem() const;
    // Held, or flying back (still held).
    bool held() const { return m_held; }
    bool outOfOrder() const { return m_outOfOrder; }
    void setOutOfOrder(bool outOfOrder) { m_outOfOrder = outOfOrder; }
    xuiContainer *area() const { return m_area; }
    // Where the item was taken from, and where it flies back to.
    const xuiRect &returnRect() const { return m_returnRect; }

protected:
    // What every pick-up ends with: upright, unscaled, held.
    void takeHold();
    void setArea(xuiContainer *area) { m_area = area; }
    void setReturnRect(const xuiRect &rect) { m_returnRect = rect; }
    // The flag that refuses a use on the end item.
    virtual bool refusedAsOutOfOrder() const { return m_outOfOrder; }
    // The use marks the item, and a drag item its start item too.
    virtual void markUsedForUse() { markUsed(); }
    // Back in its layer after the flight: shown and clickable again.
    virtual void endFlightBack();
    // Centres the item on the point, by its texture's (or transformed copy's) size.
    void centreOn(int32_t x, int32_t y);

private:
    void use();
    void refuseDrop();
    void flyBack(float dt);
    qelEyeSpyItemArea *itemArea() const;

    qelInteractiveEndItem *m_endItem = nullptr;
    qelInteractiveDragItem *m_dragItem = nullptr;
    xuiContainer *m_area = nullptr;
    bool m_held = false;
    bool m_outOfOrder = false;
    xuiRect m_returnRect;
    int32_t m_flightStartX = 0, m_flightStartY = 0;
    xuiStopwatch m_flightClock;
};
