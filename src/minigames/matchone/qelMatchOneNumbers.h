// Match one's play mode, screen and node kinds.
// Each kind is taken from its mode's runs (qelKindIn), which the descriptor names as the mode's
// kinds; a kind that the application's own code names stands in qelKind.h, inside the runs.
#pragma once
#include <cstdint>

#include "qelKind.h"
#include "qelKindRange.h"

inline constexpr int32_t kModeMatchOne = 13;
inline constexpr int32_t kScreenMatchOne = 16;

inline constexpr qelKindRange kMatchOneKinds[] = {{136, 139}};
inline constexpr int32_t kKindMatchOneGame = qelKindIn(kMatchOneKinds, 136);       // matchonegame
inline constexpr int32_t kKindMatchOneGameTile = qelKindIn(kMatchOneKinds, 137);   // matchonegametile
inline constexpr int32_t kKindMatchOneGameItem = qelKindIn(kMatchOneKinds, 138);   // matchonegameitem
inline constexpr int32_t kKindMatchOneGameBoard = qelKindIn(kMatchOneKinds, 139);  // matchonegameboard
