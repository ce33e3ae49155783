// The pictures of the two-picture games' screens: the carved wooden board the two copies of a
// scene are set into, the crosshairs that mirror the pointer on the other copy, and the doors
// over the seam between the copies (a rail on each side and a bright seam line), which slide
// apart with the copies at the end of a mission.
#pragma once
#include "rgbaImage.h"

class TwinScreenArt {
public:
    static constexpr int kDoorHeight = 390;
    static constexpr int kLeftDoorWidth = 12;
    static constexpr int kRightDoorWidth = 16;

    static RgbaImage board();
    static RgbaImage crosshairs();
    // The left rail is lit from the right, the right one from the left.
    static RgbaImage doorRail(int width, bool left);
    static RgbaImage doorSeam();
};
