/*
 * Keeps a caption with its font, alignment and text alpha, and draws it as one text call at an
 * anchor point computed from the rectangle. The setters store a value and call invalidate. A fade
 * is started by fadeText and stepped by update, which moves the alpha through setTextAlpha; render
 * then scales that alpha to 0 to 255.
 */
#include "xuiLabel.h"

#include <algorithm>

#include "xuiDrawContext.h"
#include "xuiTruncate.h"

void xuiLabel::setCaption(const std::u16string &caption) {
    m_caption = caption;
    invalidate();
}

void xuiLabel::setFont(xuiFont *font) {
    m_font = font;
    invalidate();
}

void xuiLabel::setHAlign(int32_t align) {
    m_hAlign = align;
    invalidate();
}

void xuiLabel::setVAlign(int32_t align) {
    m_vAlign = align;
    invalidate();
}

void xuiLabel::setTextAlpha(float alpha) {
    if (alpha == m_textAlpha) return;
    m_textAlpha = std::clamp(alpha, 0.0f, 1.0f);
    invalidate();
}

void xuiLabel::fadeText(float target, float duration, float delay) {
    if (target == m_textAlpha) return;
    m_fade.start(target, duration, delay);
    m_fadeFinished = false;
    invalidate();
}

// Replaces the label's own alpha instead of multiplying the two. setTextAlpha returns early on an
// equal value, so the label is invalidated here in any case.
void xuiLabel::applyParentAlpha(float alpha) {
    setTextAlpha(alpha);
    invalidate();
}

void xuiLabel::update(float dt) {
    if (!m_fade.step(dt)) return;
    if (m_fade.done()) {
        setTextAlpha(m_fade.target());
        m_fadeFinished = true;
        // setTextAlpha may have clamped the target, so the alpha actually reached becomes what
        // fadeTarget reports.
        m_fade.setTarget(m_textAlpha);
        m_fade.stop();
        return;
    }
    // This frame's share of the way still to go.
    setTextAlpha(m_textAlpha + dt / m_fade.remaining() * (m_fade.target() - m_textAlpha));
}

void xuiLabel::render(xuiDrawContext &context) {
    const xuiRect &r = rect();
    context.setFont(m_font);
    context.setHAlign(m_hAlign);
    int32_t x = 0;
    switch (m_hAlign) {
        case xuiDrawContext::kAlignLeft:
            x = r.x;
            break;
        case xuiDrawContext::kAlignCenter:
            // For x 10 and w 101 the value is 50.5 + 10 - 1 = 59.5 before truncation.
            x = xuiTruncate(double(r.w) * 0.5 + r.x - 1);
            break;
        case xuiDrawContext::kAlignRight:
            x = xuiSaturate(r.right() - 3);
            break;
        default:
            break;
    }
    int32_t y = 0;
    switch (m_vAlign) {
        case kAlignTop:
            context.setVAlign(xuiDrawContext::kAnchorTop);
            y = r.y;
            break;
        case kAlignMiddle:
            context.setVAlign(xuiDrawContext::kAnchorMiddle);
            // The sum is 64-bit so that a large y cannot overflow before xuiSaturate; y 10 and h
            // 21 give 19.
            y = xuiSaturate(int64_t(r.y) + r.h / 2 - 1);
            break;
        case kAlignBottom:
            context.setVAlign(xuiDrawContext::kAnchorBottom);
            y = xuiSaturate(r.bottom() - 1);
            break;
        default:
            break;
    }
    context.setTextAlpha(xuiTruncate(m_textAlpha * 255.0f));
    context.drawText(m_caption, x, y);
}
