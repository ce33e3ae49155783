// What the application asks of the level clock (kind 102), whose class lives in the hidden-object
// folder: the clock node also derives from this, and the device panel hands it out. Stopping and
// restarting the clock, and its relaxed look, go through the device panel.
#pragma once

class qelClockInterface {
public:
    virtual ~qelClockInterface() = default;

    // The time allowed for the level, in seconds.
    virtual float limit() const = 0;
    virtual void setLimit(float seconds) = 0;
    // The seconds the level has run; setting it redraws the clock.
    virtual float elapsed() const = 0;
    virtual void setElapsed(float seconds) = 0;
};
