// The push button: a texture per state, an optional caption in a state font at a
// state offset, press and rollover sounds, and an optional mask whose opaque
// pixels alone are clickable. A click is delivered by the update that follows the
// rendering pass which drew the released state.
#pragma once
#include <string>
#include "xuiControl.h"
#include "xuiTimedChange.h"

class xuiCursor;
class xuiFont;
class xuiSFX;
class xuiTexture;

class xuiButton : public xuiControl {
public:
    // States; each draws from the texture, font and caption offset slot of its number.
    enum class State : int32_t { kNormal = 0, kHover = 1, kPushed = 2, kPushedOutside = 3, kDisabled = 4 };
    using enum State;
    static constexpr int kMaskSlot = 5;  // texture slot of the hit mask
    static constexpr int kSlotCount = 6;
    static constexpr int slotOf(State state) { return int(state); }
    // The caption alpha a state gives its button (disabled ones show theirs dimmed).
    static constexpr float captionAlphaOf(State state) { return state == kDisabled ? 0.6f : 1.0f; }
    static constexpr int32_t kKind = kKindButton;

    xuiButton() : xuiButton(kKindButton) {}
    explicit xuiButton(int32_t kind) : xuiControl(kind) {}

    void update(float dt) override;
    void render(xuiDrawContext &context) override;
    bool handleEvent(const xuiEvent &event) override;
    void applyParentAlpha(float alpha) override;

    // Stores the state; the caption alpha becomes 0.6 when disabled, else 1.
    virtual void setState(State state);
    // Chooses the pointer shape over the button; the engine's button does not.
    virtual bool updateCursor(xuiCursor *cursor);
    virtual void click();

    State state() const { return m_state; }
    void setCaption(const std::u16string &caption) { m_caption = caption; }
    const std::u16string &caption() const { return m_caption; }
    // index 0 to 5 (5 the hit mask); others are ignored.
    void setTexture(xuiTexture *texture, int index);
    xuiTexture *textureAt(int index) const;
    void setStateFont(int index, xuiFont *font);
    xuiFont *stateFont(int index) const;
    void setFont(xuiFont *font) { m_font = font; }
    xuiFont *font() const { return m_font; }
    void setStateCaptionOffset(int index, int32_t x, int32_t y);
    xuiPoint stateCaptionOffset(int index) const;
    void setCaptionOffset(int32_t x, int32_t y);
    xuiPoint captionOffset() const { return m_captionOffset; }
    void setCaptionAlpha(float alpha);
    float captionAlpha() const { return m_captionAlpha; }
    // In the state and with the caption alpha that setting the state gives: setting it again
    // changes nothing.
    bool showsState(State state) const { return m_state == state && m_captionAlpha == captionAlphaOf(state); }
    // Texture alpha: the alpha byte of the state textures (not the mask).
    void setAlpha(float alpha);
    float alpha() const { return m_textureAlpha; }
    void fadeTo(float target, float duration, float delay);
    void setPressSound(xuiSFX *sound) { m_pressSound = sound; }
    xuiSFX *pressSound() const { return m_pressSound; }
    void setRolloverSound(xuiSFX *sound) { m_rolloverSound = sound; }
    xuiSFX *rolloverSound() const { return m_rolloverSound; }

    // (x, y) in the parent's space: inside the rect, and on an opaque mask pixel when
    // there is a mask.
    bool containsPoint(int32_t x, int32_t y) const;
    // Whether the pointer at (x, y), in the parent's space, is over the button for its press,
    // hover and release: containsPoint unless a button reacts on an area of its own.
    virtual bool reactsAt(int32_t x, int32_t y) const { return containsPoint(x, y); }
    bool clickPending() const { return m_clickPending; }

protected:
    // Draws the source part of a slot's texture at the button's place, with the button's alpha;
    // false when the slot has no texture.
    bool drawSlotTexture(xuiDrawContext &context, int slot, const xuiRect &source);
    // The caption in the state's font, centred on the button at the state's offset.
    void renderCaption(xuiDrawContext &context);

    float m_fadeStart = 1.0f;
    xuiTimedChange<float> m_fade{1.0f};

private:
    bool handleMotion(const xuiEvent &event);
    bool handleButtonUp(const xuiEvent &event);
    void enterState(State state);

    std::u16string m_caption;
    State m_state = kNormal;
    xuiSFX *m_pressSound = nullptr;           // not owned
    xuiSFX *m_rolloverSound = nullptr;        // not owned
    xuiTexture *m_textures[kSlotCount] = {};  // textures, fonts and sounds are not owned
    xuiPoint m_captionOffset;
    float m_textureAlpha = 1.0f;
    float m_captionAlpha = 1.0f;
    bool m_clickPending = false;
    bool m_clickReady = false;
    xuiFont *m_font = nullptr;
    xuiFont *m_stateFonts[kSlotCount] = {};
    xuiPoint m_stateOffsets[kSlotCount];
};
