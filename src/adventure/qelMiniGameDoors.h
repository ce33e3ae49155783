// A pair of doors drawn over a mini-game while it starts: the application closes them (drawn,
// not animating) when it starts most mini-games and opens them once the game's screen is shown;
// their frame animation plays once, the opening sound follows a moment later, and when the
// animation ends the doors hide and report themselves open. Games wait for that before they
// take input.
#pragma once
#include "qelKind.h"
#include "qelMiniGameDoorsInterface.h"
#include "qelOwned.h"
#include "xuiContainer.h"
#include "xuiStopwatch.h"

class xuiImage;
class xuiSFX;

class qelMiniGameDoors : public xuiContainer, public qelOwned, public qelMiniGameDoorsInterface {
public:
    static constexpr int32_t kKind = kKindMiniGameDoors;
    enum class State : int32_t { kClosed = 0, kOpening = 1, kOpen = 3 };
    using enum State;
    // The opening sound starts this long after the doors begin to open.
    static constexpr float kSoundDelay = 0.1f;

    qelMiniGameDoors() : xuiContainer(kKindMiniGameDoors) {}

    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;

    void reset() override;
    void open(float seconds) override;
    bool isOpen() const override { return m_state == kOpen; }
    // Open, the doors' last frame shows nothing: hiding them then changes nothing drawn.
    bool drawsNothing() const override;

    void setSound(xuiSFX *sound) { m_sound = sound; }
    void setAnimation(xuiImage *animation) { m_animation = animation; }
    State state() const { return m_state; }
    float duration() const { return m_duration; }

private:
    void coverFrames();

    xuiSFX *m_sound = nullptr;        // not owned
    xuiImage *m_animation = nullptr;  // not owned
    xuiStopwatch m_phaseClock;
    // Given to open; the animation's own frames decide when the doors are open.
    float m_duration = 0.0f;
    bool m_soundPlayed = false;
    State m_state = kClosed;
};
