// The application as a mini-game sees it at its end: it counts how often the game told it that
// the game was completed. Header-only.
#pragma once
#include "qelApplication.h"

class CountingApplication : public qelApplication {
public:
    void miniGameCompleted() override { ++completions; }
    int completions = 0;
};
