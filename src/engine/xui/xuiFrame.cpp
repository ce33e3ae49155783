/*
 * Holds a fill colour and alpha, moves the alpha while a fade runs and paints the rectangle.
 */
#include "xuiFrame.h"

#include <algorithm>

#include "xuiDrawContext.h"

void xuiFrame::setColor(int32_t red, int32_t green, int32_t blue) {
    m_red = red;
    m_green = green;
    m_blue = blue;
    invalidate();
}

void xuiFrame::setAlpha(int32_t alpha) {
    m_alpha = alpha;
    invalidate();
}

void xuiFrame::fadeTo(int32_t target, float duration) { m_fade.start(target, duration); }

void xuiFrame::update(float dt) {
    if (!m_fade.step(dt)) return;
    // Progress applies to the distance left from the current alpha, not from where the fade began:
    // at 200 heading for 0, progress 0.25 gives 150.
    const float a = static_cast<float>(m_fade.target() - m_alpha) * m_fade.progress() + static_cast<float>(m_alpha);
    m_alpha = static_cast<int32_t>(std::clamp(a, 0.0f, 255.0f));
    invalidate();
    if (m_fade.done()) m_fade.stop();
}

void xuiFrame::render(xuiDrawContext &context) {
    context.setColor(m_red, m_green, m_blue);
    context.setColorAlpha(m_alpha);
    context.fillRect(rect());
}
