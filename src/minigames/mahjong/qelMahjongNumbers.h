// Mahjong's node kinds, the final stages' mahjong among them.
// Each kind is taken from its mode's runs (qelKindIn), which the descriptor names as the mode's
// kinds; a kind that the application's own code names stands in qelKind.h, and is checked here
// to lie inside the runs.
// Its play mode and screen are the shell's (qelScreens.h), which shuffles it and counts its pairs.
#pragma once
#include <cstdint>

#include "qelKind.h"
#include "qelKindRange.h"

inline constexpr qelKindRange kMahjongKinds[] = {{148, 150}, {170, 170}};
// kKindMahjongGame (148, mahjonggame) is the application's.
static_assert(qelKindsHold(kMahjongKinds, kKindMahjongGame));
inline constexpr int32_t kKindMahjongGameBoard = qelKindIn(kMahjongKinds, 149);      // mahjonggameboard
inline constexpr int32_t kKindMahjongGameTilePiece = qelKindIn(kMahjongKinds, 150);  // mahjonggametilepiece
inline constexpr int32_t kKindFinalMahjongGame = qelKindIn(kMahjongKinds, 170);      // finalmahjonggame
