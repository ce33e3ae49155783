// Simon says' play mode, screen and node kinds.
// Each kind is taken from its mode's runs (qelKindIn), which the descriptor names as the mode's
// kinds; a kind that the application's own code names stands in qelKind.h, and is checked here
// to lie inside the runs.
#pragma once
#include <cstdint>

#include "qelKind.h"
#include "qelKindRange.h"

inline constexpr int32_t kModeSimonSays = 19;
inline constexpr int32_t kScreenSimonSays = 22;

inline constexpr qelKindRange kSimonSaysKinds[] = {{154, 156}};
inline constexpr int32_t kKindSimonSaysGame = qelKindIn(kSimonSaysKinds, 154);  // simonsaysgame
// kKindSimonSaysGameObject (155, simonsaysgameobject) is the application's.
static_assert(qelKindsHold(kSimonSaysKinds, kKindSimonSaysGameObject));
inline constexpr int32_t kKindSimonSaysGameObjects = qelKindIn(kSimonSaysKinds, 156);  // simonsaysgameobjects
