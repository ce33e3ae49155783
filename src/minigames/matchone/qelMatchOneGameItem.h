// An item picture of match one: on a board tile (fading in when dealt, out when matched, flying
// down a tile when the column below it empties) or, as a copy, in a target slot. Its fades are
// the image's own, started after a delay of the item's.
#pragma once
#include <cstdint>
#include <memory>

#include "qelMatchOneNumbers.h"
#include "xuiCountdown.h"
#include "xuiImage.h"
#include "xuiStopwatch.h"

class qelMatchOneGameTile;
class xuiTexture;

class qelMatchOneGameItem : public xuiImage {
public:
    static constexpr int32_t kKind = kKindMatchOneGameItem;
    enum class State : int32_t {
        kIdle = 0,
        kWaitingToFadeIn = 1,
        kFadingIn = 2,
        kWaitingToFadeOut = 3,
        kFadingOut = 4,
        kFlying = 5
    };
    using enum State;
    // An item stands this far below its tile's top.
    static constexpr int32_t kDrop = 2;

    qelMatchOneGameItem() : xuiImage(kKindMatchOneGameItem) {}
    // A copy for a target slot: the picture and the flags; no tile, idle.
    qelMatchOneGameItem(const qelMatchOneGameItem &other);

    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;

    void fadeIn(float duration, float delay);
    void fadeOut(float duration, float delay);
    // Flies to where an item stands on the tile over the duration.
    void flyTo(const xuiControl &to, float duration);
    State animationState() const { return m_state; }

    qelMatchOneGameTile *tile() const { return m_tile; }
    void setTile(qelMatchOneGameTile *tile) { m_tile = tile; }
    int32_t group() const { return m_group; }
    void setGroup(int32_t group) { m_group = group; }
    bool wildcard() const { return m_wildcard; }
    void setWildcard(bool wildcard) { m_wildcard = wildcard; }

private:
    qelMatchOneGameTile *m_tile = nullptr;
    xuiStopwatch m_phaseClock;
    xuiCountdown m_delay;
    float m_duration = 0.0f;
    xuiPoint m_from;
    xuiPoint m_to;
    int32_t m_group = 0;
    State m_state = kIdle;
    bool m_wildcard = false;
};
