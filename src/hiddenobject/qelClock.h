// The level clock of the device panel. It counts the seconds a level has run and shows the time
// left (in an unlimited mode the time played) as hours, minutes and seconds after a caption.
// Near the end it warns: the time-warning dialog with three minutes left, its sounds at two
// minutes, one minute and ten seconds; when the time is up the level is lost. In relaxed mode it
// still counts but neither warns nor ends the level. The device panel stops and restarts it by
// its update flag; the application sets the limit and the elapsed time per level.
//
// The text, the seconds shown and the warning of a second are the plain functions at the end,
// so they are tested without a window; the clock keeps the time and draws.
#pragma once
#include <string>

#include "qelClockInterface.h"
#include "qelKind.h"
#include "qelOwned.h"
#include "xuiControl.h"
#include "xuiLabel.h"

class xuiFont;

class qelClock : public xuiControl, public qelClockInterface, public qelOwned {
public:
    static constexpr int32_t kKind = kKindClock;
    // The time allowed until the application sets one.
    static constexpr float kDefaultLimit = 600.0f;
    // What a whole second brings: the end of the level, or a warning of the application's
    // clockWarning (the dialog, or its sounds at one minute, two minutes and ten seconds left).
    static constexpr int32_t kLevelLost = -1;
    static constexpr int32_t kNoWarning = 0;
    static constexpr int32_t kWarningOneMinute = 1;
    static constexpr int32_t kWarningTwoMinutes = 2;
    static constexpr int32_t kWarningDialog = 3;
    static constexpr int32_t kWarningTenSeconds = 4;
    // Characters of the drawn text, the caption and the time together.
    static constexpr size_t kTextLimit = 31;

    qelClock();

    bool isKindOf(int32_t kind) const override;
    // Counts the frame time; a new whole second redraws and runs tickSecond.
    void update(float dt) override;
    void render(xuiDrawContext &context) override;

    void setFont(xuiFont *font);
    void setCaption(std::u16string caption);
    // The seconds the level has run; the level may be lost again after this.
    void setElapsed(float seconds) override;
    float elapsed() const override { return m_elapsed; }
    void setLimit(float seconds) override { m_limit = seconds; }
    float limit() const override { return m_limit; }
    void setRelaxed(bool relaxed) { m_relaxed = relaxed; }
    bool relaxed() const { return m_relaxed; }
    // One whole second: the warning due at `now` seconds, or the end of the level.
    void tickSecond(float now);

    const xuiLabel &label() const { return m_label; }

    // Whether a frame of dt from `elapsed` passes into another whole second (counted modulo 60).
    static bool wholeSecondPassed(float elapsed, float dt);
    // What the second at `now` brings: the level lost once the limit is reached, else the warning
    // due at 180, 120, 60 or 10 whole seconds left (those of the limit less those of now).
    static int32_t eventAt(float limit, float now);
    // The seconds shown: played in an unlimited mode, else left, never below 0.
    static int32_t shownSeconds(float elapsed, float limit, bool unlimited);
    // The caption and hh:mm:ss (more hour digits when needed), cut to the text limit.
    static std::u16string timeText(const std::u16string &caption, int32_t seconds);

private:
    bool unlimited() const;

    float m_elapsed = 0.0f;
    float m_limit = kDefaultLimit;
    bool m_relaxed = false;
    // The end of the level was reported; the application stops the clock then, and a clock left
    // running does not report it again every second.
    bool m_lostReported = false;
    xuiLabel m_label;
    std::u16string m_caption;
};
