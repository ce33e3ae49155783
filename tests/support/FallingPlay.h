// Header-only (it needs the engine): what the falling-tile games' kit players share. Each plays
// its level in the test's own process frame by frame as the real game's virtual clock steps it,
// and gives each click of the script the frames the move took there and a margin.
#pragma once
#include "qelFallingTile.h"
#include "xuiPoint.h"

namespace FallingPlay {

// The game's frame on the virtual clock.
inline constexpr float kFrameSeconds = 0.033f;
// Frames added to each wait, for the game's own frame rounding.
inline constexpr int kMarginFrames = 10;
// More frames than any move takes to settle; the idle hint comes after 30 s (900 frames).
inline constexpr int kSettleFrames = 600;

// The middle of a cell on the screen.
inline xuiPoint centre(const qelFallingTile &tile) {
    return {tile.rect().x + tile.rect().w / 2, tile.rect().y + tile.rect().h / 2};
}

}  // namespace FallingPlay
