// The application as the midway final puzzle sees it, writing down the dialogs it is asked to
// open and the end of the puzzle, in order.
#pragma once
#include <string>
#include <vector>

#include "qelApplication.h"

class MidwayOwner : public qelApplication {
public:
    void showSimonSaysCorrect() override { log.push_back("correct"); }
    void showSimonSaysTryAgain() override { log.push_back("try again"); }
    void showMidwayFinalPuzzleCompleted() override { log.push_back("completed"); }
    std::vector<std::string> log;
};
