// A two-valued box drawn from four textures: off, off under the pointer, on under
// the pointer, on. A press inside its hit area switches it.
#pragma once
#include "xuiControl.h"

class xuiSFX;
class xuiTexture;

class xuiCheckbox : public xuiControl {
public:
    // States, which are also the texture and offset slots; any other state draws nothing.
    enum class State : int32_t { kOff = 0, kOffOver = 1, kOnOver = 2, kOn = 3 };
    using enum State;
    static constexpr int kStateCount = 4;
    static constexpr int32_t kKind = kKindCheckbox;

    xuiCheckbox() : xuiControl(kKindCheckbox) {}

    void render(xuiDrawContext &context) override;
    bool handleEvent(const xuiEvent &event) override;
    // Without a hit area of its own the box is clickable over its whole size.
    void rectChanged(int32_t x, int32_t y, int32_t w, int32_t h) override;

    void setState(State state);
    State state() const { return m_state; }
    bool isOn() const { return m_state == kOn || m_state == kOnOver; }
    void setTexture(xuiTexture *texture, State slot);
    xuiTexture *textureAt(State slot) const;
    void setClickSound(xuiSFX *sound) { m_clickSound = sound; }
    void setOnSound(xuiSFX *sound) { m_onSound = sound; }
    xuiSFX *clickSound() const { return m_clickSound; }
    xuiSFX *onSound() const { return m_onSound; }
    void setStateOffset(State slot, int32_t x, int32_t y);
    xuiPoint stateOffset(State slot) const;
    // The hit area, relative to the box's position; marks it as the box's own.
    void setHitArea(const xuiRect &area);
    const xuiRect &hitArea() const { return m_hitArea; }
    bool customHitArea() const { return m_customHitArea; }

private:
    bool inside(int32_t px, int32_t py) const;

    State m_state = kOff;
    xuiTexture *m_textures[kStateCount] = {};
    xuiSFX *m_clickSound = nullptr;
    xuiSFX *m_onSound = nullptr;
    bool m_customHitArea = false;
    xuiRect m_hitArea;
    xuiPoint m_offsets[kStateCount];
};
