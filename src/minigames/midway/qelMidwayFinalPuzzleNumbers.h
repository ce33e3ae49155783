// The midway final puzzle's node kinds.
// Each kind is taken from its mode's runs (qelKindIn), which the descriptor names as the mode's
// kinds; a kind that the application's own code names stands in qelKind.h, and is checked here
// to lie inside the runs.
// Its play mode and screen are the shell's (qelScreens.h).
#pragma once
#include <cstdint>

#include "qelKind.h"
#include "qelKindRange.h"

inline constexpr qelKindRange kMidwayFinalPuzzleKinds[] = {{171, 173}};
// kKindMidwayFinalPuzzle (171, midwayfinalpuzzle) is the application's.
static_assert(qelKindsHold(kMidwayFinalPuzzleKinds, kKindMidwayFinalPuzzle));
inline constexpr int32_t kKindMidwayFinalPuzzleTile = qelKindIn(kMidwayFinalPuzzleKinds, 172);  // midwayfinalpuzzletile
inline constexpr int32_t kKindMidwayFinalPuzzleChessPiece =
    qelKindIn(kMidwayFinalPuzzleKinds, 173);  // midwayfinalpuzzlechesspiece
