/*
 * A click reaches use(), which asks the game registered for the owner's play mode to show its hint
 * and starts the recharge clock. While m_recharging is set, events are refused, render() draws the
 * meter, and update() steps the clock until it reaches m_rechargeTime. The button then returns to
 * its normal state with a longer time set for the next recharge. Play mode and option both come
 * from the owner, so without one a click gives no hint and starts no recharge.
 */
#include "qelHint.h"

#include <algorithm>

#include "qelApplication.h"
#include "qelHandCursor.h"
#include "qelHintTarget.h"
#include "qelScreens.h"
#include "xuiDrawContext.h"
#include "xuiImage.h"
#include "xuiSFX.h"
#include "xuiTruncate.h"

qelHint::qelHint() : xuiButton(kKindHint) {}

bool qelHint::isKindOf(int32_t kind) const { return answersKinds(kind, {kKindHint, kKindButton, kKindControl}); }

void qelHint::update(float dt) {
    xuiButton::update(dt);
    if (m_divider) m_divider->setAlpha(0.0f);
    if (m_recharging && state() != kDisabled) {
        m_rechargeClock.step(dt);
        if (m_rechargeClock.elapsed() >= m_rechargeTime) {
            if (m_meterSound) m_meterSound->play();
            // The time grows when a recharge completes, not when it starts, so the running meter
            // keeps one scale from empty to full.
            if (owner() && !unlimitedHints()) m_rechargeTime = nextRechargeTime(m_rechargeTime);
            m_recharging = false;
            setState(kNormal);
        }
    }
    invalidate();
}

void qelHint::render(xuiDrawContext &context) {
    if (m_recharging && state() != kDisabled) {
        renderMeter(context);
        return;
    }
    // The normal texture goes down first because the base class then draws the disabled look over
    // it.
    if (state() == kDisabled) drawSlotTexture(context, slotOf(kNormal), xuiRect(0, 0, rect().w, rect().h));
    xuiButton::render(context);
}

bool qelHint::handleEvent(const xuiEvent &event) { return !m_recharging && xuiButton::handleEvent(event); }

bool qelHint::updateCursor(xuiCursor *cursor) { return qelHandCursor(cursor, !m_recharging && state() != kDisabled); }

void qelHint::click() { use(); }

void qelHint::use() {
    if (owner()) {
        // The slot is tested before it is used as an index, since a mode without hints gives -1. A
        // slot with no game set is passed over in silence.
        const int slot = gameSlotOfMode(owner()->playMode());
        if (slot >= 0 && m_games[slot]) m_games[slot]->showHint();
    }
    // A mode without hints still starts a recharge.
    if (owner() && !unlimitedHints()) {
        m_recharging = true;
        m_rechargeClock.restart();
    }
    if (m_divider) m_divider->setFlag(kNodeFlagUpdate | kNodeFlagRender | kNodeFlagEvents, true);
    invalidate();
}

void qelHint::reset() {
    m_recharging = false;
    m_rechargeClock.restart();
    m_rechargeTime = firstRechargeTime(unlimitedHints());
    setState(kNormal);
}

// A recharge under way is measured against the new time at once: 15 s into a 45 s recharge, a
// reset to 20 s moves the meter from a third to three quarters. At 25 s it would complete on the
// next update of an enabled button.
void qelHint::resetRechargeTime() { m_rechargeTime = firstRechargeTime(unlimitedHints()); }

void qelHint::setGame(int slot, qelHintTarget *game) {
    if (slot >= 0 && slot < kGameCount) m_games[slot] = game;
}

qelHintTarget *qelHint::game(int slot) const { return slot >= 0 && slot < kGameCount ? m_games[slot] : nullptr; }

int qelHint::gameSlotOfMode(int32_t mode) {
    switch (mode) {
        case kModeEyeSpy:
            return kEyeSpyArea;
        case kModeSpotDifference:
            return kSpotDiffGame;
        case kModeTileGame:
            return kTileGame;
        case kModePlaceGame:
            return kPlaceGame;
        case kModeWordSearch:
            return kWordSearchGame;
        case kModeMatchThree:
            return kMatchThreeGame;
        case kModeMahjong:
            return kMahjongGame;
        default:
            return -1;
    }
}

float qelHint::firstRechargeTime(bool unlimitedHints) {
    return unlimitedHints ? kUnlimitedRechargeTime : kFirstRechargeTime;
}

// From 20 s the times run 30, 45 and 67.5 s; the next step would be 101.25 s and is cut to 90 s,
// where it stays.
float qelHint::nextRechargeTime(float time) { return std::min(time * kRechargeGrowth, kLongestRechargeTime); }

float qelHint::meterFraction(float elapsed, float time) {
    // A zero or negative time counts as full, which avoids the division; the negated test catches
    // NaN too.
    if (!(time > 0.0f)) return 1.0f;
    return std::clamp(elapsed / time, 0.0f, 1.0f);
}

// The option is read from the application; without one, hints are limited.
bool qelHint::unlimitedHints() const { return owner() && owner()->options().unlimitedHints; }

void qelHint::renderMeter(xuiDrawContext &context) {
    const xuiRect &r = rect();
    drawSlotTexture(context, slotOf(kDisabled), xuiRect(0, 0, r.w, r.h));
    if (textureAt(slotOf(kPushed))) {
        context.pushClip();
        // The clip rectangle includes the button's position, while the texture rectangles start at
        // 0, 0.
        context.setClip(
            xuiRect(r.x + kMeterInsetX, r.y + kMeterInsetTop, r.w - 2 * kMeterInsetX, r.h - kMeterInsetTop));
        // The fill is measured over the whole width, not the inset one: on a button 100 wide, 10 s
        // of 20 s gives 50 pixels, of which the first 6 lie outside the clip.
        const int32_t filled = xuiTruncate(r.w * meterFraction(m_rechargeClock.elapsed(), m_rechargeTime));
        drawSlotTexture(context, slotOf(kPushed), xuiRect(0, 0, filled, r.h));
        context.popClip();
        context.applyClip();
    }
    renderCaption(context);
}
