// What the application asks of the pause button and the unpause hot spot, whose classes live in
// the adventure folder: the node they freeze and bring back is the running game's screen.
#pragma once

class xuiNode;

class qelPauseTargetInterface {
public:
    virtual ~qelPauseTargetInterface() = default;

    virtual void setUnderlay(xuiNode *node) = 0;
};
