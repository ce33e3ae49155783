// What the application asks of the mini-game doors (kind 221), whose class lives in the
// adventure folder: a pair of doors drawn over a mini-game while it starts. The doors node also
// derives from this; the application finds it by its kind.
#pragma once

class qelMiniGameDoorsInterface {
public:
    virtual ~qelMiniGameDoorsInterface() = default;

    // Closed and drawn, not animating.
    virtual void reset() = 0;
    // The doors' animation plays once; they hide when it ends.
    virtual void open(float seconds) = 0;
    // The opening has ended.
    virtual bool isOpen() const = 0;
};
