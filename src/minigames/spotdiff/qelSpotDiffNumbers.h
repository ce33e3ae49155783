// Spot the difference's node kinds.
// Each kind is taken from its mode's runs (qelKindIn), which the descriptor names as the mode's
// kinds; a kind that the application's own code names stands in qelKind.h, and is checked here
// to lie inside the runs.
// Its play mode and screen are the shell's (qelScreens.h).
#pragma once
#include <cstdint>

#include "qelKind.h"
#include "qelKindRange.h"

inline constexpr qelKindRange kSpotDiffKinds[] = {{112, 114}};
inline constexpr int32_t kKindSpotDiffObject = qelKindIn(kSpotDiffKinds, 112);   // spotdiffobject
inline constexpr int32_t kKindSpotDiffObjects = qelKindIn(kSpotDiffKinds, 113);  // spotdiffobjects
// kKindSpotDiffGame (114, spotdiffgame) is the application's.
static_assert(qelKindsHold(kSpotDiffKinds, kKindSpotDiffGame));
