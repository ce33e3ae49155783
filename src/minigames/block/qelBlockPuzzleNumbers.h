// The block puzzle's play mode, screen and node kinds.
// Each kind is taken from its mode's runs (qelKindIn), which the descriptor names as the mode's
// kinds; a kind that the application's own code names stands in qelKind.h, and is checked here
// to lie inside the runs.
#pragma once
#include <cstdint>

#include "qelKind.h"
#include "qelKindRange.h"

inline constexpr int32_t kModeBlockPuzzle = 17;
inline constexpr int32_t kScreenBlockPuzzle = 20;

inline constexpr qelKindRange kBlockPuzzleKinds[] = {{151, 153}};
inline constexpr int32_t kKindBlockPuzzleGame = qelKindIn(kBlockPuzzleKinds, 151);  // blockpuzzlegame
// kKindBlockPuzzleGameBlock (152, blockpuzzlegameblock) is the application's.
static_assert(qelKindsHold(kBlockPuzzleKinds, kKindBlockPuzzleGameBlock));
inline constexpr int32_t kKindBlockPuzzleGameBoard = qelKindIn(kBlockPuzzleKinds, 153);  // blockpuzzlegameboard
