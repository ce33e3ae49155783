// Paints the block puzzles' pieces into art/minigame: the wooden blocks of each length and
// direction in their three looks (resting, hovered, held) with their shadows, the red key block,
// the stone that does not move, the grooved tray under the grid, the frame around it with its
// exit, the check mark of the win, and for the final block puzzle its tray, doors, side wings,
// stage lamps, knights and the lights of its key blocks. The grid's cells are 75 pixels square,
// so that six rows of eight cover the 600 x 450 finished picture that the puzzle dissolves into.
#pragma once
#include <string>

class BlockPuzzleArt {
public:
    static constexpr int kCell = 75;
    static constexpr int kRows = 6;
    static constexpr int kCols = 8;
    // The row through which the key block leaves.
    static constexpr int kExitRow = 2;
    // The final block puzzle's boards are square.
    static constexpr int kFinalSide = 6;

    // False on a failure, reported on standard error.
    static bool write(const std::string &minigameFolder);
};
