// The tile puzzles' play modes, screens and node kinds.
// Each kind is taken from its mode's runs (qelKindIn), which the descriptor names as the mode's
// kinds; a kind that the application's own code names stands in qelKind.h, and is checked here
// to lie inside the runs.
// The tile swap's play mode is the hint's (qelScreens.h).
#pragma once
#include <cstdint>

#include "qelKind.h"
#include "qelKindRange.h"

inline constexpr int32_t kModeTileRotGame = 7;
inline constexpr int32_t kModeTileSwapAndRotateGame = 8;
inline constexpr int32_t kScreenTileGame = 9;
inline constexpr int32_t kScreenTileRotGame = 10;
inline constexpr int32_t kScreenTileSwapAndRotateGame = 11;

// The kinds of the tile swap.
inline constexpr qelKindRange kTileGameKinds[] = {{115, 117}};
// kKindTileGame (115, tilegame) is the application's.
static_assert(qelKindsHold(kTileGameKinds, kKindTileGame));
inline constexpr int32_t kKindTileGameObject = qelKindIn(kTileGameKinds, 116);   // tilegameobject
inline constexpr int32_t kKindTileGameObjects = qelKindIn(kTileGameKinds, 117);  // tilegameobjects

// The kinds of the rotation puzzle.
inline constexpr qelKindRange kTileRotGameKinds[] = {{118, 120}};
inline constexpr int32_t kKindTileRotGame = qelKindIn(kTileRotGameKinds, 118);         // tilerotgame
inline constexpr int32_t kKindTileRotGameObject = qelKindIn(kTileRotGameKinds, 119);   // tilerotgameobject
inline constexpr int32_t kKindTileRotGameObjects = qelKindIn(kTileRotGameKinds, 120);  // tilerotgameobjects

// The kinds of the swap-and-rotate puzzle.
inline constexpr qelKindRange kTileSwapAndRotateGameKinds[] = {{121, 123}};
inline constexpr int32_t kKindTileSwapAndRotateGame =
    qelKindIn(kTileSwapAndRotateGameKinds, 121);  // tileswapandrotategame
inline constexpr int32_t kKindTileSwapAndRotateGameObject =
    qelKindIn(kTileSwapAndRotateGameKinds, 122);  // tileswapandrotategameobject
inline constexpr int32_t kKindTileSwapAndRotateGameObjects =
    qelKindIn(kTileSwapAndRotateGameKinds, 123);  // tileswapandrotategameobjects
