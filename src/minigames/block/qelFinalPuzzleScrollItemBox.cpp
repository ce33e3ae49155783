/*
 * Runs a tray that offers a few objects at a time and lets the player take one out. adopt() moves
 * objects in from their home parents, fill() shuffles and queues them, and layout() shows the
 * first ones in equal slots. A left press makes handlePick() detach the object under the pointer
 * and tell the owner. The tray then ignores presses until removeItem() drops the object,
 * returnItem() puts it back or fill() starts over.
 */
#include "qelFinalPuzzleScrollItemBox.h"

#include <algorithm>
#include <cstdlib>

#include "qelFinalPuzzleItemOwner.h"
#include "qelFinalPuzzleNumbers.h"
#include "qelFinalPuzzleObject.h"
#include "xuiButton.h"
#include "xuiEvent.h"
#include "xuiRandom.h"

bool qelFinalPuzzleScrollItemBox::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindFinalPuzzleScrollItemBox, kKindContainer, kKindControl});
}

void qelFinalPuzzleScrollItemBox::adopt(qelFinalPuzzleObject *object) {
    qelFinalPuzzleObject::TrayPlace &place = object->trayPlace();
    // Parent and index must be read before removeChild(), as clear() needs them to send the object
    // home.
    place.homeParent = xuiCast<xuiContainer>(object->parent());
    place.homeIndex = place.homeParent ? place.homeParent->indexOf(object) : -1;
    if (place.homeParent) place.homeParent->removeChild(object);
    addChild(object);
    object->setImage(qelFinalPuzzleObject::kItemLook);
    object->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
    object->setState(qelFinalPuzzleObject::kStowed);
}

void qelFinalPuzzleScrollItemBox::fill() {
    setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, true);
    m_queue.clear();
    m_shown.clear();
    const int count = childCount();
    for (int i = 0; i + 1 < count; ++i) {
        // Swaps child i with itself or a later one: with 5 children and i at 2, k is at most 2,
        // which picks among children 2, 3 and 4.
        const int k = xuiRandom() % (count - i);
        if (k != 0) swapChildren(i, i + k);
    }
    for (xuiControl *child : children()) {
        auto *object = dynamic_cast<qelFinalPuzzleObject *>(child);
        if (object && !object->isPlaced()) m_queue.push_back(object);
    }
    layout();
    m_state = kOffering;
}

void qelFinalPuzzleScrollItemBox::layout() {
    const xuiRect box = rect();
    const int32_t slot = box.h / kSlots;
    // The old objects are hidden before the queue is walked, because one that still has its render
    // flag would be passed over below.
    for (qelFinalPuzzleObject *object : m_shown) object->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
    m_shown.clear();
    int32_t used = 0;
    for (qelFinalPuzzleObject *object : m_queue) {
        if (int32_t(m_shown.size()) >= kSlots || used >= box.h) break;
        if (object->isPlaced() || object->hasFlags(xuiNode::kNodeFlagRender)) continue;
        // Objects are only ever shrunk, by the tighter of the two ratios. An 80 by 120 frame in a
        // slot 100 high and 60 wide gets min(0.83, 0.75) = 0.75 and is drawn 60 by 90.
        if (slot < object->frameHeight() || box.w < object->frameWidth()) {
            const float scale =
                std::min(float(slot) / float(object->frameHeight()), float(box.w) / float(object->frameWidth()));
            object->trayPlace().scale = scale;
            object->setScale(scale, scale);
            object->setRotation(0.0f);
        }
        // The objects take no events themselves; handlePick() tests them for the tray.
        object->setFlag(xuiNode::kNodeFlagEvents, false);
        object->setFlag(xuiNode::kNodeFlagsUpdateRender, true);
        used += slot;
        m_shown.push_back(object);
    }
    // Centres the used slots as a group: with a box 400 high and 300 used, the first slot starts
    // at 50.
    int32_t offset = int32_t(float(box.h - used) * 0.5f);
    for (qelFinalPuzzleObject *object : m_shown) {
        const xuiPoint size = object->displayedSize();
        const xuiRect at{int32_t(float(box.w - size.x) * 0.5f), offset + int32_t(float(slot - size.y) * 0.5f), size.x,
                         size.y};
        object->setRect(at.x, at.y, at.w, at.h, true);
        // Kept in the parent's space, unlike the rectangle just set; returnItem() takes the box's
        // origin off again.
        object->trayPlace().slot = {at.x + box.x, at.y + box.y, at.w, at.h};
        offset += slot;
    }
    updateArrows();
}

void qelFinalPuzzleScrollItemBox::updateArrows() {
    // The whole queue counts, not just what is shown.
    const xuiButton::State state = m_queue.size() >= size_t(kSlots) ? xuiButton::kNormal : xuiButton::kDisabled;
    for (xuiButton *arrow : m_arrows)
        if (arrow) arrow->setState(state);
}

bool qelFinalPuzzleScrollItemBox::handleEvent(const xuiEvent &event) {
    return m_state == kOffering && handlePick(event);
}

// The pointer comes in the tray's parent space; the objects are tested on their absolute
// rectangles.
bool qelFinalPuzzleScrollItemBox::handlePick(const xuiEvent &event) {
    if (event.type != xuiEventMouseButtonDown || event.button != xuiEvent::kLeftButton) return false;
    const xuiRect box = rect();
    const int32_t x = event.x, y = event.y;
    if (x < box.x || x >= box.right() || y < box.y || y >= box.bottom()) return false;
    const xuiRect absolute = getRect(true);
    // Swaps the tray's own origin for its absolute one: x = 130 with box.x = 100 and absolute.x =
    // 300 gives ax = 330.
    const int32_t ax = x + absolute.x - box.x, ay = y + absolute.y - box.y;
    for (auto it = m_shown.rbegin(); it != m_shown.rend(); ++it) {
        qelFinalPuzzleObject *object = *it;
        const xuiRect r = object->getRect(true);
        if (object->isPlaced() || !object->isDraggable() || ax < r.x || ax >= r.right() || ay < r.y || ay >= r.bottom())
            continue;
        // Read before the removal, so that returnItem() can insert the object at the same child
        // index.
        object->trayPlace().index = indexOf(object);
        removeChild(object);
        // Set before the calls below, so that a removeItem() or returnItem() made from inside them
        // is not overwritten.
        m_state = kObjectOut;
        object->onTaken();
        // Comes after onTaken(), since an override may change the look and with it the frame size
        // used for centring.
        object->centreOn(x, y);
        object->invalidate();
        if (m_owner) m_owner->itemTaken(object);
        return true;
    }
    return false;
}

void qelFinalPuzzleScrollItemBox::removeItem(qelFinalPuzzleObject *object) {
    m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), object), m_queue.end());
    // A picked object is still in m_shown, so layout() turns off its update, render and event
    // flags too. A caller that wants it drawn must set them after this call.
    layout();
    m_state = kOffering;
}

void qelFinalPuzzleScrollItemBox::returnItem(qelFinalPuzzleObject *object) {
    const qelFinalPuzzleObject::TrayPlace &place = object->trayPlace();
    if (m_shown.empty() || place.index < 0)
        addChild(object);
    else
        insertChild(object, place.index);
    object->setImage(qelFinalPuzzleObject::kItemLook);
    object->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
    object->setState(qelFinalPuzzleObject::kStowed);
    const xuiRect box = rect();
    object->setPosition(place.slot.x - box.x, place.slot.y - box.y);
    object->invalidate();
    object->setFlag(xuiNode::kNodeFlagsUpdateRender, true);
    m_state = kOffering;
    // Picking left m_queue untouched, so the object keeps its old turn in the queue.
    layout();
}

void qelFinalPuzzleScrollItemBox::clear() {
    // Walks backwards so that a removal does not shift the indexes still to come. An object that
    // is out of the tray is not a child and stays where it is.
    for (int i = childCount() - 1; i >= 0; --i) {
        auto *object = dynamic_cast<qelFinalPuzzleObject *>(childAt(i));
        if (!object) continue;
        removeChildAt(i);
        const qelFinalPuzzleObject::TrayPlace &place = object->trayPlace();
        if (place.homeParent && place.homeIndex != -1) place.homeParent->insertChild(object, place.homeIndex);
        object->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
    }
    m_queue.clear();
    m_shown.clear();
}
