/*
 * Counts a level's running time frame by frame; when a frame crosses into another whole second it
 * asks for a redraw and looks up what that second brings. The static helpers do the arithmetic on
 * plain values, while the object holds the elapsed time and the limit and passes a loss or a
 * warning on to its owner. Drawing is left to an inner label, refilled from the current time at
 * each render.
 */
#include "qelClock.h"

#include <algorithm>
#include <cstdio>

#include "qelApplication.h"
#include "xuiTruncate.h"

qelClock::qelClock() : xuiControl(kKindClock) {
    m_label.setHAlign(xuiDrawContext::kAlignLeft);
    m_label.setVAlign(xuiLabel::kAlignMiddle);
}

bool qelClock::isKindOf(int32_t kind) const { return answersKinds(kind, {kKindClock, kKindControl}); }

void qelClock::update(float dt) {
    const float next = m_elapsed + dt;
    const bool ticked = wholeSecondPassed(m_elapsed, dt);
    if (ticked) {
        invalidate();
        tickSecond(next);
    }
    m_elapsed = next;
    // A dialog the tick opens may draw the document at once, the time before this second with it:
    // the new time is drawn again.
    if (ticked) invalidate();
}

void qelClock::render(xuiDrawContext &context) {
    const xuiRect &r = rect();
    m_label.setRect(r.x, r.y, r.w, r.h, false);
    m_label.setCaption(timeText(m_caption, shownSeconds(m_elapsed, m_limit, unlimited())));
    xuiRectList whole;
    whole.append(r);
    m_label.addDirtyRects(whole);
    m_label.renderDirty(context);
}

void qelClock::setFont(xuiFont *font) {
    m_label.setFont(font);
    invalidate();
}

void qelClock::setCaption(std::u16string caption) {
    m_caption = std::move(caption);
    invalidate();
}

void qelClock::setElapsed(float seconds) {
    m_elapsed = seconds;
    m_lostReported = false;
    invalidate();
}

void qelClock::tickSecond(float now) {
    if (!owner() || unlimited() || m_relaxed) return;
    const int32_t event = eventAt(m_limit, now);
    if (event == kLevelLost) {
        if (!m_lostReported) owner()->showGameLost();
        m_lostReported = true;
    } else if (event != kNoWarning) {
        // The application plays the sounds as it shows the dialog: only for a player in story mode.
        owner()->clockWarning(event);
    }
}

// Seconds are compared after truncation: 59.9 plus 0.2 goes from 59 to 0 modulo 60 and counts,
// while 59.1 plus 0.2 stays at 59.
bool qelClock::wholeSecondPassed(float elapsed, float dt) {
    return xuiTruncate(elapsed + dt) % 60 != xuiTruncate(elapsed) % 60;
}

int32_t qelClock::eventAt(float limit, float now) {
    if (limit <= now) return kLevelLost;
    // Both times are truncated first, so a limit of 600 with now at 420.03 leaves 180 and gives
    // the dialog; 64 bits keep the difference from overflowing.
    switch (int64_t(xuiTruncate(limit)) - xuiTruncate(now)) {
        case 180:
            return kWarningDialog;
        case 120:
            return kWarningTwoMinutes;
        case 60:
            return kWarningOneMinute;
        case 10:
            return kWarningTenSeconds;
        default:
            return kNoWarning;
    }
}

int32_t qelClock::shownSeconds(float elapsed, float limit, bool unlimited) {
    // Truncating the elapsed time before subtracting makes the display change when update sees a
    // new second: limit 600 at 12.7 shows 588, not 587.
    const int32_t seconds = unlimited ? xuiTruncate(elapsed) : xuiTruncate(double(limit) - xuiTruncate(elapsed));
    return std::max(seconds, 0);
}

std::u16string qelClock::timeText(const std::u16string &caption, int32_t seconds) {
    char time[32];
    std::snprintf(time, sizeof time, "%.02d:%.02d:%.02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    std::u16string text = caption;
    for (const char *c = time; *c; ++c) text.push_back(char16_t(*c));
    return text.substr(0, kTextLimit);
}

bool qelClock::unlimited() const { return owner() && owner()->inUnlimitedMode(); }
