/*
 * Runs the puzzle by moving its items between parents. start hands the items of "objects" to the
 * tray, itemTaken makes an item a child of the puzzle, and itemReturned gives a missed one back. A
 * placed item stays a child of the puzzle, which is why allPlaced, update and reset look for it
 * there. The state goes from playing through all placed and telling to done.
 */
#include "qelFinalSilhouettePuzzle.h"

#include "qelApplication.h"
#include "qelFinalPuzzleNumbers.h"
#include "qelFinalPuzzleScrollItemBox.h"
#include "qelFinalSilhouettePuzzleObject.h"
#include "qelPdaInterface.h"
#include "xuiUse.h"

bool qelFinalSilhouettePuzzle::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindFinalSilhouettePuzzle, kKindContainer, kKindControl});
}

void qelFinalSilhouettePuzzle::startGame(const Start &start) {
    this->start(dynamic_cast<xuiControl *>(start.devicePanel));
}

void qelFinalSilhouettePuzzle::start(xuiControl *devicePanel) {
    if (auto *use = xuiCast<xuiUse>(qelFindNode(u"usecontrol", kKindUse, this))) use->setTarget(devicePanel);
    // Looked up from the parent because the tray lies beside the puzzle, not in it, so the puzzle
    // must have its parent before it starts.
    m_tray = xuiCast<qelFinalPuzzleScrollItemBox>(
        qelFindNode(u"finalsilhouettepuzzlescrollitembox", kKindFinalPuzzleScrollItemBox, parent()));
    m_objects = xuiCast<xuiContainer>(qelFindNode(u"objects", kKindContainer, this));
    m_state = kPlaying;
    if (!m_tray || !m_objects) return;
    m_tray->setOwner(this);
    // Backwards, because adopt takes the object out of this container: removing child 2 leaves 0
    // and 1 at their indices.
    for (int i = m_objects->childCount() - 1; i >= 0; --i) {
        auto *object = xuiCast<qelFinalSilhouettePuzzleObject>(m_objects->childAt(i));
        if (!object || !object->isItem()) continue;
        object->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
        object->setOwnerPuzzle(this);
        object->setAlpha(1.0f);
        // The silhouette stays switched off until its item is placed, when the item's
        // handleCarriedEvent sets the flag again.
        if (object->placeImage()) object->placeImage()->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
        m_tray->adopt(object);
    }
    m_tray->fill();
}

void qelFinalSilhouettePuzzle::itemTaken(qelFinalPuzzleObject *object) {
    playSound(kObjectPickedSound);
    if (object->isItem()) addChild(object);
}

void qelFinalSilhouettePuzzle::itemPlaced(qelFinalPuzzleObject *object) {
    if (m_tray && object->isItem()) m_tray->removeItem(object);
    // The item has marked itself placed before this call, so the count already includes it.
    if (allPlaced()) m_state = kAllPlaced;
}

void qelFinalSilhouettePuzzle::itemReturned(qelFinalPuzzleObject *object) {
    if (!object->isItem()) return;
    removeChild(object);
    if (m_tray) m_tray->returnItem(object);
}

// Exactly eight: the picture holds eight items.
bool qelFinalSilhouettePuzzle::allPlaced() const {
    int32_t placed = 0;
    for (xuiControl *child : children())
        if (auto *object = xuiCast<qelFinalSilhouettePuzzleObject>(child); object && object->isPlaced()) ++placed;
    return placed == kItems;
}

void qelFinalSilhouettePuzzle::update(float dt) {
    xuiContainer::update(dt);
    if (m_state == kAllPlaced) {
        int32_t placed = 0, shown = 0;
        for (xuiControl *child : children()) {
            auto *object = xuiCast<qelFinalSilhouettePuzzleObject>(child);
            if (!object || !object->isPlaced()) continue;
            ++placed;
            // With eight items placed and one silhouette still at alpha 0.5, shown is 7 against 8
            // and the puzzle waits another update.
            if (object->placeImage() && object->placeImage()->alpha() >= 1.0f) ++shown;
        }
        if (placed == shown || childCount() == 0) m_state = kTelling;
    }
    // Not an else, so the update that reaches kTelling also reports. Without an owner the state
    // stays kTelling until there is one.
    if (m_state == kTelling && owner()) {
        owner()->showFinalPuzzleStage1Complete();
        m_state = kDone;
    }
}

void qelFinalSilhouettePuzzle::reset() {
    // Backwards, since each removal shifts the later children. Items still in the tray are not
    // found here; the tray's clear takes those home.
    for (int i = childCount() - 1; i >= 0; --i) {
        auto *object = xuiCast<qelFinalSilhouettePuzzleObject>(childAt(i));
        if (!object) continue;
        object->setDisabled(false);
        object->setPlaced(false);
        removeChildAt(i);
        if (m_objects) m_objects->addChild(object);
    }
    if (m_tray) m_tray->clear();
}
