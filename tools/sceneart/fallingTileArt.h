// Writes the pictures of the two falling-tile games (match three and click two) into
// art/minigame: the cells that cover the location's picture and their cleared look, five gems
// each at rest, glowing (a strip of frames) and as a bomb, the selection rings, the power-up
// arrows, the four blast sweeps and the board's dimming overlay.
#pragma once
#include <filesystem>

class FallingTileArt {
public:
    // The cell pitch of the demo levels and the gem size inside a cell.
    static constexpr int kCell = 50;
    static constexpr int kGem = 46;
    static constexpr int kGems = 5;
    static constexpr int kGlowFrames = 8;
    static constexpr int kPowerUpFrames = 4;
    // A blast sweeps this many cells from its bomb, over this many frames.
    static constexpr int kBlastCells = 9;
    static constexpr int kBlastFrames = 11;

    // False on a failure, reported by the caller.
    static bool write(const std::filesystem::path &folder);
};
