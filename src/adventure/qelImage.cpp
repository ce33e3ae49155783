/*
 * Draws an image either whole through xuiImage or as a cut-out of its texture, and runs two timed
 * animations, a reveal and a slide. The mode decides everything: the setters choose it, update()
 * passes each frame to the matching step, and windowDraw() turns it into a source rectangle and a
 * position. Both animations share one duration and one clock, so starting one replaces the other.
 * A finished step sets the duration to 0, which makes update() return early.
 */
#include "qelImage.h"

#include <algorithm>

#include "xuiDrawContext.h"
#include "xuiTexture.h"
#include "xuiTruncate.h"

void qelImage::startFade(float from, float to, float duration) {
    m_mode = kModeReveal;
    m_revealValue = from;
    m_revealTarget = to;
    m_duration = duration;
    m_phaseClock.restart();
}

void qelImage::setFill(float fraction) {
    m_fill = std::clamp(fraction, 0.0f, 1.0f);
    m_mode = kModeFill;
    invalidate();
}

void qelImage::slideTo(xuiPoint point, float duration) {
    m_slideStart = {rect().x, rect().y};
    m_slideTarget = point;
    m_duration = duration;
    m_mode = kModeNormal;
    m_phaseClock.restart();
    // Without a duration the image jumps there and stays in normal mode, since update() would
    // never run a slide step.
    if (duration <= 0.0f) {
        setPositionPoint(point);
        return;
    }
    setFlag(kNodeFlagUpdate | kNodeFlagRender, true);
    m_mode = kModeSlide;
}

void qelImage::applyState(const std::u16string &state) {
    // Other state names leave the mode as it is.
    if (state == u"offset") m_mode = kModeOffset;
}

bool qelImage::isKindOf(int32_t kind) const { return answersKinds(kind, {kKindUbImage, kKindImage, kKindControl}); }

void qelImage::update(float dt) {
    xuiImage::update(dt);
    if (m_duration <= 0.0f) return;
    m_phaseClock.step(dt);
    if (m_mode == kModeReveal)
        stepReveal();
    else if (m_mode == kModeSlide)
        stepSlide();
}

void qelImage::render(xuiDrawContext &context) {
    if (m_mode == kModeNormal || m_mode == kModeSlide) {
        xuiImage::render(context);
        return;
    }
    const xuiTexture *drawn = texture();
    // The fill shows part of the rotated or scaled copy when there is one.
    if (m_mode == kModeFill && angle() != 0.0f && transformed()) drawn = transformed();
    if (!drawn) return;
    const Draw draw = windowDraw(rect());
    // A reveal or fill share that truncates to zero pixels draws nothing.
    if (draw.source.w > 0 && draw.source.h > 0) context.drawTexture(draw.source, drawn, draw.at.x, draw.at.y);
}

qelImage::Draw qelImage::windowDraw(const xuiRect &r) const {
    switch (m_mode) {
        case kModeOffset:
            return {{m_offsetX, m_offsetY, r.w, r.h}, {r.x, r.y}};
        case kModeReveal:
            return {{m_offsetX, m_offsetY, xuiTruncate(m_revealValue * float(r.w)), r.h},
                    {xuiSaturate(int64_t(r.x) + m_offsetX), r.y}};
        case kModeFill:
            // A fill of 0.25 on an image 200 wide takes the left 50 pixels.
            return {{0, 0, xuiTruncate(m_fill * float(r.w)), r.h}, {r.x, r.y}};
        default:
            return {};
    }
}

void qelImage::stepReveal() {
    if (m_phaseClock.elapsed() >= m_duration) {
        m_mode = kModeNormal;
        m_duration = 0.0f;
        m_phaseClock.restart();
        m_revealValue = m_revealTarget;
    } else {
        const float share = m_phaseClock.progress(m_duration);
        // The share applies to the distance still left, not to the whole span: from 0.2 towards 1
        // with a share of 0.5 the value becomes 0.6, and the next step starts from there.
        m_revealValue = std::clamp(m_revealValue + (m_revealTarget - m_revealValue) * share, 0.0f, 1.0f);
    }
    invalidate();
}

void qelImage::stepSlide() {
    if (m_phaseClock.elapsed() >= m_duration) {
        m_duration = 0.0f;
        m_mode = kModeNormal;
        m_phaseClock.restart();
        // The target is set exactly, so no rounding from the steps remains.
        setPositionPoint(m_slideTarget);
    } else {
        const float share = m_phaseClock.progress(m_duration);
        const auto along = [share](int32_t from, int32_t to) {
            // From 100 to 300 a share of 0.25 gives 150. The 64-bit difference keeps far apart
            // coordinates from overflowing.
            return xuiTruncate(float(from) + float(int64_t(to) - from) * share);
        };
        setPosition(along(m_slideStart.x, m_slideTarget.x), along(m_slideStart.y, m_slideTarget.y));
    }
    invalidate();
}
