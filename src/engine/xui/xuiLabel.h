// One caption in a bitmap font, aligned inside the label's rectangle, with a text
// alpha that can be faded over time. Several lines through the text escapes.
#pragma once
#include <string>
#include "xuiControl.h"
#include "xuiDrawContext.h"
#include "xuiTimedChange.h"

class xuiFont;

class xuiLabel : public xuiControl {
public:
    // Vertical alignment inside the rectangle (the horizontal one is the draw context's).
    static constexpr int32_t kAlignTop = 0;
    static constexpr int32_t kAlignMiddle = 1;
    static constexpr int32_t kAlignBottom = 2;
    static constexpr int32_t kKind = kKindLabel;

    xuiLabel() : xuiControl(kKindLabel) {}
    xuiLabel(const xuiLabel &other) = default;

    void update(float dt) override;
    void render(xuiDrawContext &context) override;
    void applyParentAlpha(float alpha) override;

    void setCaption(const std::u16string &caption);
    const std::u16string &caption() const { return m_caption; }
    void setFont(xuiFont *font);
    xuiFont *font() const { return m_font; }
    // xuiDrawContext::kAlignLeft, kAlignCenter or kAlignRight.
    void setHAlign(int32_t align);
    int32_t hAlign() const { return m_hAlign; }
    // kAlignTop, kAlignMiddle or kAlignBottom.
    void setVAlign(int32_t align);
    int32_t vAlign() const { return m_vAlign; }
    void setTextAlpha(float alpha);
    float textAlpha() const { return m_textAlpha; }
    void fadeText(float target, float duration, float delay);
    bool fadeFinished() const { return m_fadeFinished; }
    float fadeTarget() const { return m_fade.target(); }

private:
    std::u16string m_caption;
    xuiFont *m_font = nullptr;  // not owned
    int32_t m_hAlign = xuiDrawContext::kAlignLeft;
    int32_t m_vAlign = kAlignMiddle;
    float m_textAlpha = 1.0f;
    xuiTimedChange<float> m_fade{1.0f};
    bool m_fadeFinished = true;
};
