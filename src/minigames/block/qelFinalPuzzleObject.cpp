#include "qelFinalPuzzleObject.h"

#include "xuiSFX.h"
#include "xuiTexture.h"

bool qelFinalPuzzleObject::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindFinalPuzzleObject, kKindImage, kKindControl});
}

bool qelFinalPuzzleObject::handleEvent(const xuiEvent &event) {
    return m_state == kCarried && handleCarriedEvent(event);
}

void qelFinalPuzzleObject::setImage(int32_t look) {
    xuiTexture *texture = look >= 0 && look < kLookCount ? m_looks[size_t(look)] : nullptr;
    if (texture) {
        m_shown = look;
        setSize(texture->width(), texture->height());
        setTexture(texture);
        setFrameSize(texture->width(), texture->height());
        updateFrameCount();
    } else {
        m_shown = kNoLook;
        setTexture(nullptr);
    }
    invalidate();
}

void qelFinalPuzzleObject::centreOn(int32_t x, int32_t y) {
    setRect(x - int32_t(float(frameWidth()) * 0.5f), y - int32_t(float(frameHeight()) * 0.5f), rect().w, rect().h,
            true);
}

void qelFinalPuzzleObject::playPlacedSound() const {
    if (m_placedSound) m_placedSound->play();
}

xuiPoint qelFinalPuzzleObject::displayedSize() const {
    const xuiTexture *shown = transformed() ? transformed() : texture();
    return shown ? xuiPoint{shown->width(), shown->height()} : xuiPoint{};
}
