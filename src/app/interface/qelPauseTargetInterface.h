// What the application asks of the pause button and the unpause hot spot, whose classes live in
// the adventure folder: the node they freeze and bring back is the running game's screen, and
// the pause screen over it is shown and hidden by the application's pause and resume as well.
#pragma once

class xuiNode;

class qelPauseTargetInterface {
public:
    virtual ~qelPauseTargetInterface() = default;

    virtual void setUnderlay(xuiNode *node) = 0;
    virtual xuiNode *overlay() const = 0;
};
