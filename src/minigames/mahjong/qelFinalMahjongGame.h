// The mahjong game of the final puzzle's documents: it plays as the mini-game does, but a won
// board plays the win sound and stays won instead of reporting to the application.
#pragma once
#include "qelMahjongGame.h"
#include "qelMahjongNumbers.h"

class qelFinalMahjongGame : public qelMahjongGame {
public:
    static constexpr int32_t kKind = kKindFinalMahjongGame;

    qelFinalMahjongGame() : qelMahjongGame(kKindFinalMahjongGame) {}

    void onWon() override { playSound(winSound()); }
};
