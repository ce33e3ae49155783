// The place game's node kinds.
// Each kind is taken from its mode's runs (qelKindIn), which the descriptor names as the mode's
// kinds; a kind that the application's own code names stands in qelKind.h, and is checked here
// to lie inside the runs.
// Its play mode and screen are the shell's (qelScreens.h).
#pragma once
#include <cstdint>

#include "qelKind.h"
#include "qelKindRange.h"

inline constexpr qelKindRange kPlaceGameKinds[] = {{157, 159}};
inline constexpr int32_t kKindPlaceGameObject = qelKindIn(kPlaceGameKinds, 157);   // placegameobject
inline constexpr int32_t kKindPlaceGameObjects = qelKindIn(kPlaceGameKinds, 158);  // placegameobjects
// kKindPlaceGame (159, placegame) is the application's.
static_assert(qelKindsHold(kPlaceGameKinds, kKindPlaceGame));
