// The final puzzle's and the final silhouette puzzle's node kinds.
// Each kind is taken from its mode's runs (qelKindIn), which the descriptor names as the mode's
// kinds; a kind that the application's own code names stands in qelKind.h, and is checked here
// to lie inside the runs.
// Their play modes and screens are the shell's (qelScreens.h).
#pragma once
#include <cstdint>

#include "qelKind.h"
#include "qelKindRange.h"

// The kinds of the final puzzle, with its final block puzzle.
inline constexpr qelKindRange kFinalPuzzleKinds[] = {{163, 164}, {168, 169}};
// kKindFinalPuzzle (163, finalpuzzle) is the application's.
static_assert(qelKindsHold(kFinalPuzzleKinds, kKindFinalPuzzle));
// kKindFinalPuzzleObject (164, finalpuzzleobject) is the application's.
static_assert(qelKindsHold(kFinalPuzzleKinds, kKindFinalPuzzleObject));
inline constexpr int32_t kKindFinalPuzzleScrollItemBox = qelKindIn(kFinalPuzzleKinds, 168);  // finalpuzzlescrollitembox
inline constexpr int32_t kKindFinalBlockPuzzleGame = qelKindIn(kFinalPuzzleKinds, 169);      // finalblockpuzzlegame

// The kinds of the final silhouette puzzle.
inline constexpr qelKindRange kFinalSilhouettePuzzleKinds[] = {{166, 167}};
inline constexpr int32_t kKindFinalSilhouettePuzzle =
    qelKindIn(kFinalSilhouettePuzzleKinds, 166);  // finalsilhouettepuzzle
// kKindFinalSilhouettePuzzleObject (167, finalsilhouettepuzzleobject) is the application's.
static_assert(qelKindsHold(kFinalSilhouettePuzzleKinds, kKindFinalSilhouettePuzzleObject));
