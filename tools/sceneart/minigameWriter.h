// Writes the pictures of the tile puzzles into art/minigame: for each scene's location the
// finished picture ("minigame_<location>", the scene with every thing in place, brought down
// to the puzzle's size) and its thumbnail, then the hover and selection frames for each tile
// size the demo levels use, the tile masks and the frame around the rotation puzzle; the
// cards of match two, the pieces of match one and the block puzzles' pieces; the pictures of
// the falling-tile games (fallingTileArt.h); the doors over the picture (miniGameDoorsArt.h).
#pragma once
#include <string>

class MinigameWriter {
public:
    // The finished picture's size, and where the games' screens show it.
    static constexpr int kPictureWidth = 600;
    static constexpr int kPictureHeight = 450;
    static constexpr int kThumbWidth = 160;
    static constexpr int kThumbHeight = 120;
    // The carved frame around the picture of the puzzles, this wide on each side.
    static constexpr int kFrameBorder = 14;

    // False on a failure, reported on standard error.
    static bool write(const std::string &artFolder);
};
