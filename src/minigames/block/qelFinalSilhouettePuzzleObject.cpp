/*
 * Moves a carried item with the pointer and settles it on a left press. onTaken prepares it,
 * centreOn follows the motion, and insidePlace decides between placing and missing. Either result
 * goes to the puzzle through its item owner interface.
 */
#include "qelFinalSilhouettePuzzleObject.h"

#include "qelFinalPuzzle.h"
#include "qelFinalPuzzleItemOwner.h"
#include "xuiEvent.h"

bool qelFinalSilhouettePuzzleObject::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindFinalSilhouettePuzzleObject, kKindImage, kKindControl});
}

void qelFinalSilhouettePuzzleObject::onTaken() {
    setImage(kDragLook);
    setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, true);
    setState(kCarried);
    setScale(1.0f, 1.0f);
    setRotation(0.0f);
}

void qelFinalSilhouettePuzzleObject::centreOn(int32_t x, int32_t y) {
    const xuiPoint size = displayedSize();
    // Only the offset uses the drawn size; width and height are kept. Drawn at 80 by 41 with the
    // pointer at 200, 100, the item's corner goes to 160, 80.
    setRect(x - int32_t(float(size.x) * 0.5f), y - int32_t(float(size.y) * 0.5f), rect().w, rect().h, true);
}

// The pointer comes in the parent's space; the silhouette is tested on its absolute rectangle.
bool qelFinalSilhouettePuzzleObject::insidePlace(int32_t x, int32_t y) {
    // Absolute minus own position is the parent's offset: 130 against 30 gives 100, so a pointer x
    // of 50 tests as 150.
    const xuiRect absolute = getRect(true), own = rect();
    const int32_t ax = x + absolute.x - own.x, ay = y + absolute.y - own.y;
    const xuiRect place = placeImage()->getRect(true);
    return ax >= place.x && ax < place.right() && ay >= place.y && ay < place.bottom();
}

// A miss goes back to the tray at once: nothing glides it there.
bool qelFinalSilhouettePuzzleObject::handleCarriedEvent(const xuiEvent &event) {
    if (event.type == xuiEventMouseMotion) {
        centreOn(event.x, event.y);
        return false;
    }
    if (event.type != xuiEventMouseButtonDown || event.button != xuiEvent::kLeftButton) return false;
    auto *owner = dynamic_cast<qelFinalPuzzleItemOwner *>(ownerPuzzle());
    if (placeImage() && !isDisabled() && insidePlace(event.x, event.y)) {
        playPlacedSound();
        fadeTo(0.0f, kFadeSeconds, 0.0f);
        setDisabled(true);
        // Set before itemPlaced, which counts the placed items.
        setPlaced(true);
        setState(kPlaced);
        placeImage()->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, true);
        // Starts from zero because the puzzle waits for this alpha to reach 1 before it reports
        // completion.
        placeImage()->setAlpha(0.0f);
        placeImage()->fadeTo(1.0f, kFadeSeconds, 0.0f);
        setFlag(xuiNode::kNodeFlagEvents, false);
        if (owner) owner->itemPlaced(this);
        return true;
    }
    if (ownerPuzzle()) ownerPuzzle()->playSound(qelFinalPuzzle::kObjectMissplacedSound);
    setState(kMissed);
    if (owner) owner->itemReturned(this);
    return true;
}
