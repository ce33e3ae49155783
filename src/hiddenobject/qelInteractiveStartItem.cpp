/*
 * Takes an item from pick-up to use or return. onFound() records the area and the place the item
 * came from, or hands the carrying to the drag item; while held, mouse motion moves the item and a
 * left click may lead to use() or refuseDrop(). update() completes what those two begin, waiting
 * for the fade or running the flight. The list entry and the area follow along, so their states
 * must change together with the item's.
 */
#include "qelInteractiveStartItem.h"

#include <algorithm>

#include "qelEyeSpyItemArea.h"
#include "qelEyeSpySetArea.h"
#include "qelInteractiveDragItem.h"
#include "qelInteractiveEndItem.h"
#include "qelInteractiveSet.h"
#include "xuiContainer.h"
#include "xuiEvent.h"

bool qelInteractiveStartItem::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindInteractiveStartItem, kKindImage, kKindControl});
}

qelEyeSpyItemArea *qelInteractiveStartItem::itemArea() const { return dynamic_cast<qelEyeSpyItemArea *>(m_area); }

qelInteractiveEndItem *qelInteractiveStartItem::usedEndItem() const {
    if (m_endItem) return m_endItem;
    return m_dragItem ? m_dragItem->endItem() : nullptr;
}

void qelInteractiveStartItem::setDone(bool done) {
    qelEyeSpyImage::setDone(done);
    if (qelInteractiveEndItem *end = usedEndItem()) end->showUsedLook();
    if (!done) return;
    setItemState(kItemFinished);
    m_held = true;
    setFound(true);
}

void qelInteractiveStartItem::onFound(xuiContainer *area) {
    m_area = area;
    if (auto *set = xuiCast<qelInteractiveSet>(this->set())) set->setItemHeld(true);
    if (qelEyeSpyItemArea *held = itemArea()) held->setState(qelEyeSpySetArea::kItemHeld);
    if (m_dragItem) {
        // The drag item needs the set before it is carried, because its own refuseDrop() and
        // update() reach the list entry through it.
        m_dragItem->setSet(this->set());
        m_dragItem->onFound(area);
        setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
    } else {
        m_returnRect = rect();
        moveIntoArea(area);
        setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, true);
    }
    // A start item hidden behind its drag item is put in the held state as well, until the drag
    // item's use marks it or its flight releases it.
    takeHold();
}

void qelInteractiveStartItem::takeHold() {
    setScale(1.0f, 1.0f);
    setRotation(0.0f);
    setItemState(kItemHeld);
    m_held = true;
    invalidate();
}

void qelInteractiveStartItem::centreOn(int32_t x, int32_t y) {
    const xuiRect &r = rect();
    // Half the size is cut to a whole number: a texture 65 wide starts 32 pixels left of the
    // point. The rectangle keeps its own width and height.
    setRect(x - int32_t(float(textureWidth()) * 0.5f), y - int32_t(float(textureHeight()) * 0.5f), r.w, r.h, false);
}

bool qelInteractiveStartItem::handleEvent(const xuiEvent &event) {
    return itemState() == kItemHeld ? handleItemEvent(event) : false;
}

bool qelInteractiveStartItem::handleItemEvent(const xuiEvent &event) {
    if (event.type == xuiEventMouseMotion) {
        centreOn(event.x, event.y);
    } else if (event.type == xuiEventMouseButtonDown && event.button == xuiEvent::kLeftButton) {
        // An out-of-order item clicked on its end item falls through to the same test as a miss,
        // so it flies back unless the click is also inside its home rectangle.
        if (isOverEndItem(event.x, event.y) && !refusedAsOutOfOrder()) {
            use();
        } else {
            // A click inside the place it was taken from (edges included) keeps it held.
            const xuiRect &r = m_returnRect;
            const bool home = event.x >= r.x && event.x <= r.x + r.w && event.y >= r.y && event.y <= r.y + r.h;
            if (!home) refuseDrop();
        }
    }
    return false;
}

bool qelInteractiveStartItem::isOverEndItem(int32_t x, int32_t y) const {
    if (!m_endItem) return false;
    const xuiRect &e = m_endItem->rect();
    // The right and bottom edges count as outside here, unlike in the test for the home rectangle.
    return x >= e.x && x < e.right() && y >= e.y && y < e.bottom();
}

void qelInteractiveStartItem::use() {
    // The item is marked done and found before the area hears of it in useItem(). The check of the
    // whole entry waits in update() until the fade is over.
    markUsedForUse();
    fadeTo(0.0f, kUsedFadeDuration, 0.0f);
    if (m_endItem) m_endItem->startUsedFade();
    if (qelEyeSpyItemArea *held = itemArea()) {
        held->setState(qelEyeSpySetArea::kPlaying);
        held->notifyListShown();
        held->useItem(this);
    }
}

void qelInteractiveStartItem::refuseDrop() {
    if (auto *set = xuiCast<qelInteractiveSet>(this->set())) set->setItemHeld(false);
    if (qelEyeSpyItemArea *held = itemArea()) {
        held->setState(qelEyeSpySetArea::kPlaying);
        held->notifyListShown();
        held->playSound(qelEyeSpyItemArea::kNotFoundSound);
    }
    m_flightStartX = rect().x;
    m_flightStartY = rect().y;
    m_flightClock.restart();
    // The area is already playing again during the flight, while m_held stays true until the item
    // lands.
    setItemState(kItemFlyingBack);
}

void qelInteractiveStartItem::markUsed() {
    setItemState(kItemUsed);
    // The base method is called directly because this class's setDone() would finish the item and
    // switch the end item's look at once, without the fade.
    qelEyeSpyImage::setDone(true);
    setFound(true);
}

void qelInteractiveStartItem::release() {
    setFlag(kNodeFlagRender | kNodeFlagEvents, true);
    m_held = false;
    setItemState(kItemIdle);
}

void qelInteractiveStartItem::update(float dt) {
    qelEyeSpyImage::update(dt);
    if (itemState() == kItemUsed) {
        // The entry is checked and the item switched off only when it has become fully
        // transparent, so the fade is seen to its end.
        if (alpha() > 0.0f) return;
        if (qelEyeSpySet *set = this->set()) set->checkDone();
        setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
        setItemState(kItemFinished);
    } else if (itemState() == kItemFlyingBack) {
        flyBack(dt);
    }
}

void qelInteractiveStartItem::flyBack(float dt) {
    m_flightClock.step(dt);
    const float t = m_flightClock.progress(kFlyBackDuration);
    const xuiRect &r = rect();
    // Dropped at x 300 and taken from x 100, the item stands at x 200 when t is 0.5.
    const auto along = [t](int32_t from, int32_t to) { return int32_t(float(from) + float(to - from) * t); };
    setRect(along(m_flightStartX, m_returnRect.x), along(m_flightStartY, m_returnRect.y), r.w, r.h, false);
    if (m_flightClock.elapsed() < kFlyBackDuration) return;
    m_held = false;
    setItemState(kItemIdle);
    // The exact home position is set whatever the last time step was, and endFlightBack() comes
    // last because a drag item hides itself there.
    setRect(m_returnRect.x, m_returnRect.y, r.w, r.h, false);
    returnToSavedIndex();
    endFlightBack();
}

void qelInteractiveStartItem::returnHome() {
    // Without a saved parent there is no place to return to, and the call does nothing.
    if (savedParent()) returnToSavedIndex();
}

void qelInteractiveStartItem::endFlightBack() { setFlag(kNodeFlagRender | kNodeFlagEvents, true); }
