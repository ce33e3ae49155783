// What the block puzzles' tests share: an application that counts the games it is told were
// won, the player's pointer events with the left button, and frames of the game's clock.
#pragma once
#include <cstdint>

#include "qelApplication.h"
#include "xuiEvent.h"
#include "xuiUpdateTraversal.h"

class CountingApplication : public qelApplication {
public:
    void miniGameCompleted() override { ++completions; }
    int completions = 0;
};

// A pointer event at (x, y) handed to the game; presses and releases are of the left button.
template <class Game>
void sendPointer(Game &game, xuiEventType type, int32_t x, int32_t y) {
    xuiEvent event;
    event.type = type;
    event.button = type == xuiEventMouseMotion ? 0 : 1;
    event.x = x;
    event.y = y;
    game.handleEvent(event);
}

// Frames of 0.05 s over the node and everything under it, for the seconds.
inline void runFrames(xuiNode &node, float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.05f) xuiUpdateTraversal(0.05f).apply(&node);
}
