// The hint button of the device panel. A click asks the game of the current play mode for a
// hint; then the button recharges, drawing a meter that fills from left to right, and takes no
// click until it is full. Each recharge lasts half as long again as the one before, up to 90 s,
// until the application resets it (entering the map) or the scene brings it back to its first
// time (after every second find). With the unlimited-hints option the button never recharges.
// A disabled button's recharge stands still and goes on when it is enabled again.
//
// The recharge times and the meter's fill are the plain functions at the end, so they are tested
// without a window; the button keeps the time and draws.
#pragma once
#include <array>

#include "qelHintInterface.h"
#include "qelKind.h"
#include "qelOwned.h"
#include "xuiButton.h"
#include "xuiStopwatch.h"

class qelHintTarget;
class xuiImage;
class xuiSFX;

class qelHint : public xuiButton, public qelHintInterface, public qelOwned {
public:
    static constexpr int32_t kKind = kKindHint;
    // The games that give hints, by slot.
    static constexpr int kEyeSpyArea = 0;
    static constexpr int kSpotDiffGame = 1;
    static constexpr int kTileGame = 2;
    static constexpr int kPlaceGame = 3;
    static constexpr int kWordSearchGame = 4;
    static constexpr int kMahjongGame = 5;
    static constexpr int kMatchThreeGame = 6;
    static constexpr int kFinalPuzzle = 7;  // kept; no hint goes to it
    static constexpr int kGameCount = 8;
    // Recharge times in seconds: the first, the first with unlimited hints, the longest, and the
    // growth after each use.
    static constexpr float kFirstRechargeTime = 20.0f;
    static constexpr float kUnlimitedRechargeTime = 1.0f;
    static constexpr float kLongestRechargeTime = 90.0f;
    static constexpr float kRechargeGrowth = 1.5f;
    // The meter's inset inside the button: left and right, top.
    static constexpr int32_t kMeterInsetX = 6;
    static constexpr int32_t kMeterInsetTop = 12;

    qelHint();

    bool isKindOf(int32_t kind) const override;
    // Takes a pending click, runs the recharge and redraws.
    void update(float dt) override;
    // The meter while recharging, the normal texture under a disabled button, else the button.
    void render(xuiDrawContext &context) override;
    // Ignores every event while recharging.
    bool handleEvent(const xuiEvent &event) override;
    // The hand, unless recharging or disabled.
    bool updateCursor(xuiCursor *cursor) override;
    void click() override;

    // Asks the game of the owner's play mode for a hint, then starts a recharge (not with
    // unlimited hints) and shows the divider.
    void use();
    void reset() override;
    void resetRechargeTime() override;

    void setGame(int slot, qelHintTarget *game);
    qelHintTarget *game(int slot) const;
    void setMeterSound(xuiSFX *sound) { m_meterSound = sound; }
    void setDivider(xuiImage *divider) { m_divider = divider; }

    bool recharging() const { return m_recharging; }
    float rechargeTime() const { return m_rechargeTime; }
    float rechargeElapsed() const { return m_rechargeClock.elapsed(); }

    // The slot of the game that gives the hints of a play mode; -1 for a mode without hints.
    static int gameSlotOfMode(int32_t mode);
    // The first recharge time.
    static float firstRechargeTime(bool unlimitedHints);
    // The recharge time after one that has just completed.
    static float nextRechargeTime(float time);
    // How full the meter is, 0 to 1.
    static float meterFraction(float elapsed, float time);

private:
    bool unlimitedHints() const;
    void renderMeter(xuiDrawContext &context);

    std::array<qelHintTarget *, kGameCount> m_games{};  // not owned
    xuiSFX *m_meterSound = nullptr;                     // not owned
    xuiImage *m_divider = nullptr;                      // not owned
    float m_rechargeTime = kFirstRechargeTime;
    xuiStopwatch m_rechargeClock;
    bool m_recharging = false;
};
