// The game's image: an engine image that can also show a window of its texture at an offset,
// reveal its texture from the left over time, show only a left part of itself (a progress bar)
// and slide to a point over time. A reveal or a slide returns the image to its normal mode.
#pragma once
#include "qelImageInterface.h"
#include "qelKind.h"
#include "xuiImage.h"
#include "xuiStopwatch.h"

class qelImage : public xuiImage, public qelImageInterface {
public:
    static constexpr int32_t kKind = kKindUbImage;
    static constexpr int32_t kModeNormal = 0;
    static constexpr int32_t kModeOffset = 1;
    static constexpr int32_t kModeReveal = 2;
    static constexpr int32_t kModeFill = 4;
    static constexpr int32_t kModeSlide = 5;

    qelImage() : xuiImage(kKindUbImage) {}

    // Reveals the texture from the left, from one share of the width to another.
    void startFade(float from, float to, float duration) override;
    void setRevealValue(float value) override { m_revealValue = value; }
    bool animationIdle() const override { return m_mode == kModeNormal; }
    // Shows the left share of the width (clamped to 0 to 1).
    void setFill(float fraction);
    // Moves to the point over the duration; at once for a duration of 0 or less.
    void slideTo(xuiPoint point, float duration) override;
    // "offset" shows the window at the offset.
    void applyState(const std::u16string &state);

    bool isKindOf(int32_t kind) const override;
    // The engine image's update, then a step of the running reveal or slide.
    void update(float dt) override;
    void render(xuiDrawContext &context) override;

    int32_t mode() const { return m_mode; }
    void setOffset(int32_t x, int32_t y) { m_offsetX = x, m_offsetY = y; }
    xuiPoint offset() const { return {m_offsetX, m_offsetY}; }
    float revealValue() const { return m_revealValue; }
    float fill() const { return m_fill; }

    // The source rectangle and where it goes for a window, a reveal or a fill of an image at
    // `rect`, or an empty source for the other modes.
    struct Draw {
        xuiRect source;
        xuiPoint at;
    };
    Draw windowDraw(const xuiRect &rect) const;

private:
    void stepReveal();
    void stepSlide();

    int32_t m_mode = kModeNormal;
    float m_fill = 0.0f;
    float m_duration = 0.0f;
    xuiStopwatch m_phaseClock;
    float m_revealValue = 1.0f;
    float m_revealTarget = 0.0f;
    int32_t m_offsetX = 0;
    int32_t m_offsetY = 0;
    xuiPoint m_slideStart;
    xuiPoint m_slideTarget;
};
