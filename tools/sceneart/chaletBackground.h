// The mountain chalet's room, the first scene of the journey: a log wall with a
// window on the snowy peaks, a stone fireplace, shelves, a painting and a laid
// table. The surfaces the findable objects stand on are named here.
#pragma once
#include "rgbaImage.h"

class ChaletBackground {
public:
    static constexpr float kMantelTop = 196;
    static constexpr float kSillTop = 296;
    static constexpr float kShelfTop1 = 200;
    static constexpr float kShelfTop2 = 340;
    static constexpr float kTableTop = 478;
    static constexpr float kFloorTop = 470;
    // The hearth opening, where the fire is lit.
    static constexpr float kHearthX = 200;
    static constexpr float kHearthY = 404;

    static RgbaImage paint();
};
