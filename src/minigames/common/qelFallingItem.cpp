/*
 * Moves an item by a small state machine that stepMotion advances once per call. dropTo and dropIn
 * fix the target and enter a falling state through startFall; landing leads to one frame up, one
 * frame back and then rest. The position is kept in floats, so fractions of a pixel add up between
 * frames.
 */
#include "qelFallingItem.h"

#include "qelFallingTile.h"
#include "qelPanelSwitch.h"

void qelFallingItem::makeTextures(const xuiTexture *still, const xuiTexture *animated) {
    m_static.setPicture(still);
    m_animated.setPicture(animated);
    setTexture(m_static.get());
}

void qelFallingItem::showStatic() {
    if (texture() == m_static.made()) return;
    setTexture(m_static.get());
    setFrame(0);
}

void qelFallingItem::showAnimated() { setTexture(m_animated.get()); }

xuiPoint qelFallingItem::restingPlace(const qelFallingTile &tile) const {
    // An item 50 wide on a cell 40 wide at x 100 stands at 95 with no offset.
    const xuiRect &cell = tile.rect();
    return {cell.x + m_offset.x - (rect().w - cell.w) / 2, cell.y + m_offset.y - (rect().h - cell.h) / 2};
}

void qelFallingItem::startFall(float velocity, State state) {
    m_x = float(rect().x);
    m_y = float(rect().y);
    m_velocityY = velocity;
    showStatic();
    m_phaseClock.restart();
    m_state = state;
}

void qelFallingItem::dropTo(qelFallingTile &tile, float velocity) {
    m_target = restingPlace(tile);
    tile.setItem(this);
    m_tile = &tile;
    startFall(velocity, kDroppingDown);
}

void qelFallingItem::dropIn(float height, float velocity) {
    // The target is taken before the item is lifted, and startFall reads the lifted position
    // afterwards, so this order matters.
    m_target = {rect().x, rect().y};
    setPosition(rect().x, int32_t(float(rect().y) - height));
    startFall(velocity, kDroppingIn);
}

void qelFallingItem::moveToPosition() { setPosition(int32_t(m_x), int32_t(m_y)); }

bool qelFallingItem::stepMotion(float acceleration) {
    switch (m_state) {
        case kDroppingIn:
        case kDroppingDown:
            // The velocity moves the item before it grows: from 0 with acceleration 1, the steps
            // are 0, 1, 2.
            m_y += m_velocityY;
            m_velocityY += acceleration;
            moveToPosition();
            // A step may overshoot the cell, so the item is set exactly on its target.
            if (float(m_target.y) <= m_y) {
                showStatic();
                m_state = kBounceUp;
                setPositionPoint(m_target);
            }
            return true;
        case kBounceUp:
            setPosition(m_target.x, m_target.y - kBounce);
            m_state = kBounceDown;
            return true;
        case kBounceDown:
            setPositionPoint(m_target);
            m_state = kRest;
            return true;
        default:
            return false;
    }
}

void qelFallingItem::vanish() {
    qelPanelSwitch::hide(this);
    m_state = kGone;
}
