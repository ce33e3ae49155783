// Writes the midway final puzzle's art into the mini-game folder: the stone platforms (up, lit
// and sunk out of play), six chess pieces carved in ivory (carried, ready to take and waiting),
// their small emblems dim and gilded for the panel, the gem that lights for each round won, the
// hidden chamber and its glowing opening.
#pragma once
#include <filesystem>

class MidwayArt {
public:
    static constexpr int kPlatformWidth = 130;
    static constexpr int kPlatformHeight = 70;
    static constexpr int kPieceWidth = 94;
    static constexpr int kPieceHeight = 110;
    static constexpr int kEmblemSide = 56;
    static constexpr int kGemSide = 48;
    static constexpr int kGemFrames = 6;
    static constexpr int kChamberWidth = 560;
    static constexpr int kChamberHeight = 360;

    // False on a failure.
    static bool write(const std::filesystem::path &folder);
};
