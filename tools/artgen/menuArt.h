// The main menu's small pictures (locks, the player's gender icons, the
// certificate, the glow behind a hovered area, the minimize button) and the
// dialog frame's nine pieces.
#pragma once
#include "rgbaImage.h"

// The icon of the player's gender in the menu.
enum class Gender { Generic, Male, Female };

// The pieces of the dialog frame, in the order the frame binds them.
enum class FramePiece { TopLeft, Top, TopRight, Left, Middle, Overlay, Right, BottomLeft, Bottom, BottomRight };

class MenuArt {
public:
    // Corner sizes of the dialog frame: the frame's drawing assumes them.
    static constexpr int kFrameLeft = 33;
    static constexpr int kFrameTop = 28;
    static constexpr int kFrameRight = 32;
    static constexpr int kFrameBottom = 41;
    static constexpr int kFrameTile = 32;

    static RgbaImage lock();
    static RgbaImage genderIcon(Gender gender, int size = 48);
    // A rosette with ribbons.
    static RgbaImage certified();
    // A soft warm glow, transparent at its edges.
    static RgbaImage glow(int width, int height);
    // A window symbol on a round button; hover is brighter.
    static RgbaImage minimize(bool hover);
    static RgbaImage framePiece(FramePiece piece);
};
