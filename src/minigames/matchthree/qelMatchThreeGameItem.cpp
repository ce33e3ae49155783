/*
 * Runs an item's look and motion as a small state machine. The methods that begin a drop, swap,
 * glow or shrink record what the motion needs and set a state, and update() then carries that
 * state forward call by call. The base class's stepMotion() goes first, and the states here are
 * looked at only when it returns false. While the bomb flag is set, showStatic() and
 * showAnimated() change nothing, so those paths can call them without losing the bomb picture.
 */
#include "qelMatchThreeGameItem.h"

#include <algorithm>

#include "qelMatchThreeGameTile.h"
#include "qelMatchThreeNumbers.h"
#include "qelMatchThreeTuning.h"
#include "zeb.h"

bool qelMatchThreeGameItem::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindMatchThreeGameItem, kKindImage, kKindControl});
}

void qelMatchThreeGameItem::makeBombTexture(const xuiTexture *bomb) { m_bombTexture.setPicture(bomb); }

void qelMatchThreeGameItem::showStatic() {
    if (!m_bomb) qelFallingItem::showStatic();
}

void qelMatchThreeGameItem::showAnimated() {
    // The bomb picture also blocks the animation after clearBomb(), until showStatic() has
    // replaced it. The made() test keeps an item without a texture from matching a bomb texture
    // that does not exist yet.
    if (!m_bomb && (!m_bombTexture.made() || texture() != m_bombTexture.made())) qelFallingItem::showAnimated();
}

void qelMatchThreeGameItem::makeBomb() {
    m_bomb = true;
    setTexture(m_bombTexture.get());
}

void qelMatchThreeGameItem::setHighlighted(bool on) {
    if (on) {
        showAnimated();
        // update() has no case for this state, so the item stays lit until it is switched off,
        // wherever the pointer is.
        setState(kHighlighted);
    } else if (state() == kHighlighted) {
        showStatic();
        setState(kRest);
    }
}

void qelMatchThreeGameItem::startHintGlow() {
    showAnimated();
    m_duration = kHintSeconds;
    m_phaseClock.restart();
    setState(kHintGlow);
}

void qelMatchThreeGameItem::dropIn() {
    qelFallingItem::dropIn(kDropInHeight, m_tuning ? m_tuning->dropInVelocity : 0.0f);
}

void qelMatchThreeGameItem::dropTo(qelFallingTile &tile) {
    auto *from = static_cast<qelMatchThreeGameTile *>(this->tile());
    // Must come before the base call, while tile() is still read as the cell being left.
    if (from) from->swapPowerUps(static_cast<qelMatchThreeGameTile &>(tile));
    qelFallingItem::dropTo(tile, m_tuning ? m_tuning->dropDownVelocity : 0.0f);
}

// The new cell gets the item at once, before the picture arrives, and the old cell is left
// untouched. For a swap, note both tiles before the first call, because setTile() changes what
// tile() answers.
void qelMatchThreeGameItem::moveTo(qelFallingTile &tile) {
    m_origin = {rect().x, rect().y};
    m_target = restingPlace(tile);
    tile.setItem(this);
    setTile(&tile);
    showStatic();
    m_duration = kSwapSeconds;
    m_phaseClock.restart();
    setState(kSwapping);
}

void qelMatchThreeGameItem::startScaleOut(bool fast) {
    m_origin = {rect().x, rect().y};
    m_scaleStep = fast ? kFastScaleStep : (m_tuning ? m_tuning->scaleOutStep : 0.0f);
    showStatic();
    setState(kRemovalRequested);
}

bool qelMatchThreeGameItem::isUnderPointer() const {
    int32_t x = 0, y = 0;
    zebGetMouseState(&x, &y);
    return containsPoint(x, y);
}

// Shrinks by a step per call, not by elapsed time, and the step itself grows by the tuning's
// amount.
void qelMatchThreeGameItem::stepScale() {
    m_scale = std::max(m_scale - m_scaleStep, 0.0f);
    m_scaleStep += m_tuning ? m_tuning->scaleOutStepGrowth : 0.0f;
    if (m_scale <= 0.0f) {
        m_scale = 0.0f;
        vanish();
    }
    setScale(m_scale, m_scale);
    setRotation(angle());
    if (m_scale == 1.0f || !texture()) return;
    // Shrinks about its centre; a copy too small to exist has no size.
    const int32_t fw = frameWidth() > 0 ? frameWidth() : textureWidth();
    const int32_t fh = frameHeight() > 0 ? frameHeight() : textureHeight();
    const xuiTexture *copy = transformed();
    // With a frame 64 wide at scale 0.5 the left edge moves in by (64 - 32) / 2 = 16, measured
    // from the origin saved in startScaleOut().
    storeRect(m_origin.x + int32_t((float(fw) - float(fw) * m_scale) / 2),
              m_origin.y + int32_t((float(fh) - float(fh) * m_scale) / 2), copy ? copy->width() : 0,
              copy ? copy->height() : 0);
}

void qelMatchThreeGameItem::update(float dt) {
    xuiImage::update(dt);
    m_phaseClock.step(dt);
    if (stepMotion(m_tuning ? m_tuning->currentAcceleration : 0.0f)) return;
    switch (state()) {
        case kRest:
            if (isUnderPointer()) {
                showAnimated();
            } else {
                showStatic();
            }
            break;
        case kHintGlow:
            if (isUnderPointer()) {
                // No showStatic() here: the rest state would animate the item again under the
                // pointer.
                setState(kRest);
            } else if (m_phaseClock.elapsed() >= m_duration) {
                showStatic();
                setState(kRest);
            }
            break;
        case kSwapping: {
            const float t = m_duration > 0.0f ? m_phaseClock.progress(m_duration) : 1.0f;
            setPosition(m_origin.x + int32_t(float(m_target.x - m_origin.x) * t),
                        m_origin.y + int32_t(float(m_target.y - m_origin.y) * t));
            if (m_duration <= m_phaseClock.elapsed()) {
                showStatic();
                setState(kRest);
                // Lands exactly on the target, whatever the truncated steps above left over.
                setPositionPoint(m_target);
            }
            break;
        }
        case kRemovalRequested:
            setState(kVanishing);
            break;
        case kVanishing:
            stepScale();
            break;
        default:
            break;
    }
}
