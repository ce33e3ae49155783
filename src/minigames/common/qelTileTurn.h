// A tile's quarter turn as it runs. While it turns the tile stands first among its siblings
// (drawn under its neighbours, whose frames overlap it) and goes back to its place at the end.
#pragma once
#include "qelTileMotion.h"
#include "xuiTimedChange.h"

class xuiContainer;
class xuiControl;

class qelTileTurn {
public:
    // Turns from the tile's angle by delta degrees over the seconds.
    void start(xuiControl *tile, float angle, float delta, float seconds);
    bool running() const { return m_running; }
    float target() const { return m_turn.to; }
    // Adds the frame time; the angle at that time. The last step ends the turn.
    float step(float dt);
    // The tile back at its place among its siblings.
    void putBack(xuiControl *tile);

private:
    qelTileMotion::Turn m_turn{0.0f, 0.0f};
    xuiContainer *m_parent = nullptr;
    int m_index = 0;
    xuiTimedChange<float> m_time;
    bool m_running = false;
};
