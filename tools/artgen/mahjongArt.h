// The mahjong tiles: the ivory body with its thickness to the right and below (upper layers
// stand up and to the left), the soft shadow of the bottom layer, the shade of a tile that is
// not free, the golden highlight, and the faces of the seven sets: bamboo sticks, circles and
// numbers one to nine, the four winds, the three dragons, four flowers and four seasons.
#pragma once
#include "rgbaImage.h"
#include "splashArt.h"

#include <string>
#include <vector>

class MahjongArt {
public:
    // The top of a tile, the column and row steps of a board being half of it.
    static constexpr int kTopWidth = 56;
    static constexpr int kTopHeight = 72;
    // The tile's thickness shown right of and below the top.
    static constexpr int kThickness = 6;
    // The face picture, drawn 2 px in from the top's corner.
    static constexpr int kFaceWidth = 52;
    static constexpr int kFaceHeight = 68;

    explicit MahjongArt(ArtFonts fonts) : fonts_(std::move(fonts)) {}

    static RgbaImage body();
    static RgbaImage shadow();
    static RgbaImage shade();
    static RgbaImage highlight();
    // Every face by its file name without the extension ("mj_bamboo3", "mj_wind_e", ...).
    static std::vector<std::string> faceNames();
    RgbaImage face(const std::string &name) const;

private:
    ArtFonts fonts_;
};
