// The application as the game's controls see it, writing down the button values handed to
// its dispatch.
#pragma once
#include <string>
#include <vector>

#include "qelApplication.h"

class RecordingApplication : public qelApplication {
public:
    void buttonClicked(const std::u16string &id) override { clicked.push_back(id); }

    std::vector<std::u16string> clicked;
};
