// A game that gives hints: the hint button asks the game of the current play mode for one. The
// hidden-object scene and the mini-games with hints implement it, so that the button knows none
// of their classes.
#pragma once

class qelHintTarget {
public:
    virtual ~qelHintTarget() = default;

    // Shows one hint and charges its penalty.
    virtual void showHint() = 0;
};
