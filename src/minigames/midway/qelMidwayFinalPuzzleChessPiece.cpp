/*
 * Moves a chess piece between its home container and the lift layer, and runs its fades. A missed
 * piece fades out, jumps to its rest position unseen and fades in again; a vanished one stays
 * gone. The fade state tells the puzzle when either has ended.
 */
#include "qelMidwayFinalPuzzleChessPiece.h"

#include "qelMidwayFinalPuzzleNumbers.h"
#include "xuiContainer.h"
#include "xuiSFX.h"

bool qelMidwayFinalPuzzleChessPiece::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindMidwayFinalPuzzleChessPiece, kKindImage, kKindControl});
}

void qelMidwayFinalPuzzleChessPiece::setPieceLooks(xuiTexture *drag, xuiTexture *on, xuiTexture *off) {
    m_pieceLooks = {drag, on, off};
}

void qelMidwayFinalPuzzleChessPiece::setImage(int32_t look) {
    // An unknown look gets no texture instead of reading outside the array.
    const bool known = look >= kDrag && look <= kOff;
    showLook(known ? m_pieceLooks[size_t(look)] : nullptr, look);
}

void qelMidwayFinalPuzzleChessPiece::setLifted(bool lifted) {
    // Makes lowering a piece that was not lifted harmless, which returnHome relies on.
    if (lifted == m_lifted) return;
    m_lifted = lifted;
    if (lifted) {
        setImage(kDrag);
        if (xuiSFX *selected = sound(kSelectedSound)) selected->play();
        m_homeParent = xuiCast<xuiContainer>(parent());
        if (m_homeParent) {
            // Read before the removal, so the piece later returns to the same place among its
            // siblings.
            m_homeIndex = m_homeParent->indexOf(this);
            m_homeParent->removeChild(this);
        }
        if (liftLayer()) liftLayer()->addChild(this);
        return;
    }
    setImage(m_selectable ? kOn : kOff);
    if (auto *layer = xuiCast<xuiContainer>(parent())) layer->removeChild(this);
    if (m_homeParent) m_homeParent->insertChild(this, m_homeIndex);
}

void qelMidwayFinalPuzzleChessPiece::setPlaced(bool placed) {
    m_placed = placed;
    if (!placed) return;
    if (xuiSFX *placedSound = sound(kPlacedSound)) placedSound->play();
}

void qelMidwayFinalPuzzleChessPiece::returnHome() {
    m_placed = false;
    // Back under its home parent at once, but still where it was dropped; update moves it once it
    // is invisible.
    setLifted(false);
    m_selectable = false;
    setImage(kOff);
    fadeTo(0.0f, kFadeSeconds, 0.0f);
    m_fadeState = kFadingOut;
}

void qelMidwayFinalPuzzleChessPiece::vanish() {
    fadeTo(0.0f, kFadeSeconds, 0.0f);
    m_fadeState = kVanishing;
}

void qelMidwayFinalPuzzleChessPiece::update(float dt) {
    xuiImage::update(dt);
    switch (m_fadeState) {
        case kFadingOut:
            if (alpha() > 0.0f) return;
            // Moved only at alpha 0, so the jump is not seen.
            setPosition(restPosition().x, restPosition().y);
            setLifted(false);
            setAlpha(0.0f);
            fadeTo(1.0f, kFadeSeconds, 0.0f);
            m_fadeState = kFadingIn;
            return;
        case kFadingIn:
            if (alpha() >= 1.0f) m_fadeState = kIdle;
            return;
        case kVanishing:
            // Final, unlike the fade home: nothing here leads from vanished back to idle.
            if (alpha() <= 0.0f) m_fadeState = kVanished;
            return;
        default:
            return;
    }
}
