// The word search's screen and node kinds.
// Each kind is taken from its mode's runs (qelKindIn), which the descriptor names as the mode's
// kinds; a kind that the application's own code names stands in qelKind.h, and is checked here
// to lie inside the runs.
// Its play mode is the hint's (qelScreens.h).
#pragma once
#include <cstdint>

#include "qelKind.h"
#include "qelKindRange.h"

inline constexpr int32_t kScreenWordSearch = 14;

inline constexpr qelKindRange kWordSearchKinds[] = {{128, 130}};
// kKindWordSearchGame (128, wordsearchgame) is the application's.
static_assert(qelKindsHold(kWordSearchKinds, kKindWordSearchGame));
inline constexpr int32_t kKindWordSearchGameTile = qelKindIn(kWordSearchKinds, 129);   // wordsearchgametile
inline constexpr int32_t kKindWordSearchGameTiles = qelKindIn(kWordSearchKinds, 130);  // wordsearchgametiles
