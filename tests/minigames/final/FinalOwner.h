// The application as the final puzzle sees it, writing down the stage dialogs it is asked to
// open and the end of the game, in order.
#pragma once
#include <string>
#include <vector>

#include "qelApplication.h"

class FinalOwner : public qelApplication {
public:
    void showFinalPuzzleStage1Complete() override { log.push_back("stage 1"); }
    void showFinalPuzzleStage2Complete() override { log.push_back("stage 2"); }
    void showFinalPuzzleStage3Complete() override { log.push_back("stage 3"); }
    void showFinalPuzzleStage4Complete() override { log.push_back("stage 4"); }
    void restartGame() override { log.push_back("restart"); }
    void showEndMission() override { log.push_back("end"); }
    std::vector<std::string> log;
};
