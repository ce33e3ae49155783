// Match three's node kinds.
// Each kind is taken from its mode's runs (qelKindIn), which the descriptor names as the mode's
// kinds; a kind that the application's own code names stands in qelKind.h, and is checked here
// to lie inside the runs.
// Its play mode and screen are the shell's (qelScreens.h), which shows its help and shuffles it.
#pragma once
#include <cstdint>

#include "qelKind.h"
#include "qelKindRange.h"

inline constexpr qelKindRange kMatchThreeKinds[] = {{143, 147}};
// kKindMatchThreeGame (143, matchthreegame) is the application's.
static_assert(qelKindsHold(kMatchThreeKinds, kKindMatchThreeGame));
inline constexpr int32_t kKindMatchThreeGameTile = qelKindIn(kMatchThreeKinds, 144);      // matchthreegametile
inline constexpr int32_t kKindMatchThreeGameItem = qelKindIn(kMatchThreeKinds, 145);      // matchthreegameitem
inline constexpr int32_t kKindMatchThreeGameItemType = qelKindIn(kMatchThreeKinds, 146);  // matchthreegameitemtype
inline constexpr int32_t kKindMatchThreeGameBoard = qelKindIn(kMatchThreeKinds, 147);     // matchthreegameboard
