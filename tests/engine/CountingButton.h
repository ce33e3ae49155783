// Header-only test helper: a button that counts its clicks.
#pragma once
#include "xuiButton.h"

class CountingButton : public xuiButton {
public:
    void click() override { ++clicks; }
    int clicks = 0;
};
