// One pad of simon says: an image with three looks (normal, hover, pushed) and a lit overlay of
// its own. A click is a press while hovered and a release on the pad; it is reported to the game
// after the pad has been drawn once more in its hover look. Lit, the pad's overlay stays dark for
// 0.2 s, shows for 0.2 s and fades out over 0.25 s, and the pad is active again. Only an active
// pad takes the pointer; the pad is hit where its look is not transparent.
#pragma once
#include <array>
#include <cstdint>

#include "qelKind.h"
#include "qelSimonSaysPadInterface.h"
#include "xuiImage.h"
#include "xuiStopwatch.h"

class qelSimonSaysGame;
class xuiSFX;
class xuiTexture;

class qelSimonSaysGameObject : public xuiImage, public qelSimonSaysPadInterface {
public:
    static constexpr int32_t kKind = kKindSimonSaysGameObject;
    static constexpr int32_t kNormal = 0;
    static constexpr int32_t kHover = 1;
    static constexpr int32_t kPushed = 2;
    // The pad takes clicks only while active; a shown pad lights up, stays lit, fades out.
    enum class State : int32_t { kActive = 0, kLocked = 1, kLightingUp = 4, kLit = 5, kFadingOut = 6 };
    using enum State;
    static constexpr float kDarkSeconds = 0.2f;
    static constexpr float kFadeSeconds = 0.25f;

    qelSimonSaysGameObject() : xuiImage(kKindSimonSaysGameObject) {}
    ~qelSimonSaysGameObject() override;

    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;
    void render(xuiDrawContext &context) override;
    bool handleEvent(const xuiEvent &event) override;

    void setLook(int32_t index);
    int32_t look() const { return m_look; }
    // Lights the pad (its overlay's cycle) or puts it out at once.
    void light(bool on);
    // On the pad's rectangle (its parent's space) where its look is not transparent.
    bool hitTest(int32_t x, int32_t y) const override;
    bool isIdle() const override { return m_padState == kActive; }
    bool isOutside(int32_t x, int32_t y) const { return !hitTest(x, y); }
    // 0 the rollover sound, 1 the press sound.
    void playSound(int32_t index) const;

    void setGame(qelSimonSaysGame *game) { m_game = game; }
    void setLooks(xuiTexture *normal, xuiTexture *hover, xuiTexture *pushed) { m_looks = {normal, hover, pushed}; }
    void setSounds(xuiSFX *rollover, xuiSFX *press) {
        m_rolloverSound = rollover;
        m_pressSound = press;
    }
    void setHighlight(xuiImage *highlight) { m_highlight = highlight; }
    xuiImage *highlight() const { return m_highlight; }
    State padState() const { return m_padState; }
    void setPadState(State state) { m_padState = state; }

private:
    bool moved(int32_t x, int32_t y, bool held);
    bool released(int32_t x, int32_t y);

    qelSimonSaysGame *m_game = nullptr;
    xuiImage *m_highlight = nullptr;
    std::array<xuiTexture *, 3> m_looks = {};
    xuiSFX *m_rolloverSound = nullptr;
    xuiSFX *m_pressSound = nullptr;
    float m_lightDuration = 0.0f;
    xuiStopwatch m_lightClock;
    bool m_pressPending = false;
    bool m_notifyPending = false;
    int32_t m_look = kNormal;
    State m_padState = kLocked;
};
