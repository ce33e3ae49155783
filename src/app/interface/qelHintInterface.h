// What the application asks of the hint button, whose class lives in the hidden-object folder:
// the hint node (kind 111, id "hintbutton") also derives from this, and the application reaches
// it with a cast.
#pragma once

class qelHintInterface {
public:
    virtual ~qelHintInterface() = default;

    // Stops a recharge and starts again from the first recharge time, the button ready.
    virtual void reset() = 0;
    // The first recharge time again (20 s, 1 s with unlimited hints), a running recharge kept.
    virtual void resetRechargeTime() = 0;
};
