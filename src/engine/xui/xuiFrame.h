// A plain coloured rectangle with an alpha fade.
#pragma once
#include <cstdint>
#include "xuiControl.h"
#include "xuiTimedChange.h"

// The colour setters and each fade step invalidate the control, so the next drawing shows the new
// values.
class xuiFrame : public xuiControl {
public:
    static constexpr int32_t kKind = kKindFrame;
    xuiFrame() : xuiControl(kKindFrame) {}

    void update(float dt) override;
    void render(xuiDrawContext &context) override;

    void setColor(int32_t red, int32_t green, int32_t blue);
    void setAlpha(int32_t alpha);
    // Only starts the fade, from whatever alpha the frame then holds; the alpha itself changes in
    // update().
    void fadeTo(int32_t target, float duration);
    int32_t red() const { return m_red; }
    int32_t green() const { return m_green; }
    int32_t blue() const { return m_blue; }
    int32_t alpha() const { return m_alpha; }

private:
    int32_t m_red = 0, m_green = 0, m_blue = 0, m_alpha = 255;
    xuiTimedChange<int32_t> m_fade{255};
};
