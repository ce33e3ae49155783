// Click two's node kinds.
// Each kind is taken from its mode's runs (qelKindIn), which the descriptor names as the mode's
// kinds; a kind that the application's own code names stands in qelKind.h, inside the runs.
// Its play mode and screen are the shell's (qelScreens.h), which plays the bonus game on it.
#pragma once
#include <cstdint>

#include "qelKind.h"
#include "qelKindRange.h"

inline constexpr qelKindRange kClickTwoKinds[] = {{131, 135}};
inline constexpr int32_t kKindClickTwoGame = qelKindIn(kClickTwoKinds, 131);          // clicktwogame
inline constexpr int32_t kKindClickTwoGameTile = qelKindIn(kClickTwoKinds, 132);      // clicktwogametile
inline constexpr int32_t kKindClickTwoGameItem = qelKindIn(kClickTwoKinds, 133);      // clicktwogameitem
inline constexpr int32_t kKindClickTwoGameItemType = qelKindIn(kClickTwoKinds, 134);  // clicktwogameitemtype
inline constexpr int32_t kKindClickTwoGameBoard = qelKindIn(kClickTwoKinds, 135);     // clicktwogameboard
