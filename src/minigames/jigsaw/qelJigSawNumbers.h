// The jigsaw's and the final jigsaw's node kinds.
// Each kind is taken from its mode's runs (qelKindIn), which the descriptor names as the mode's
// kinds; a kind that the application's own code names stands in qelKind.h, and is checked here
// to lie inside the runs.
// Their play modes and screens are the shell's (qelScreens.h).
#pragma once
#include <cstdint>

#include "qelKind.h"
#include "qelKindRange.h"

// The kinds of the jigsaw.
inline constexpr qelKindRange kJigSawKinds[] = {{180, 185}};
inline constexpr int32_t kKindJigSawGame = qelKindIn(kJigSawKinds, 180);           // jswgame
inline constexpr int32_t kKindJigSawGameScrollBox = qelKindIn(kJigSawKinds, 181);  // jswgamescrollbox
// kKindJigSawGamePiece (182, jswgamepiece) is the application's.
static_assert(qelKindsHold(kJigSawKinds, kKindJigSawGamePiece));
inline constexpr int32_t kKindJigSawGamePieceGroup = qelKindIn(kJigSawKinds, 183);  // (no element)
// kKindJigSawGamePuzzle (184, jswgamepuzzle) is the application's.
static_assert(qelKindsHold(kJigSawKinds, kKindJigSawGamePuzzle));
inline constexpr int32_t kKindJigSawImageInfo = qelKindIn(kJigSawKinds, 185);  // jswimageinfo

// The kinds of the final jigsaw.
inline constexpr qelKindRange kFinalJigSawKinds[] = {{178, 179}};
inline constexpr int32_t kKindFinalJigSawGame = qelKindIn(kFinalJigSawKinds, 178);       // finaljswgame
inline constexpr int32_t kKindFinalJigSawGamePiece = qelKindIn(kFinalJigSawKinds, 179);  // finaljswgamepiece
