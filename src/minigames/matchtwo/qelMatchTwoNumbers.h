// Match two's play mode, screen and node kinds.
// Each kind is taken from its mode's runs (qelKindIn), which the descriptor names as the mode's
// kinds; a kind that the application's own code names stands in qelKind.h, inside the runs.
#pragma once
#include <cstdint>

#include "qelKind.h"
#include "qelKindRange.h"

inline constexpr int32_t kModeMatchTwo = 14;
inline constexpr int32_t kScreenMatchTwo = 17;

inline constexpr qelKindRange kMatchTwoKinds[] = {{140, 142}};
inline constexpr int32_t kKindMatchTwoGame = qelKindIn(kMatchTwoKinds, 140);       // matchtwogame
inline constexpr int32_t kKindMatchTwoGameTile = qelKindIn(kMatchTwoKinds, 141);   // matchtwogametile
inline constexpr int32_t kKindMatchTwoGameBoard = qelKindIn(kMatchTwoKinds, 142);  // matchtwogameboard
