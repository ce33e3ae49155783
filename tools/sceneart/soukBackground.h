// The market courtyard, the second scene: an ochre wall with two horseshoe
// arches holding shelves, a band of star tiles, a carpet seller's stall under
// a striped awning, a brass tray table and a chest on the terracotta floor.
#pragma once
#include "pose.h"
#include "rgbaImage.h"

class SoukBackground {
public:
    static constexpr float kNicheShelf1 = 330;  // left arch
    static constexpr float kNicheShelf2 = 262;  // right arch
    static constexpr float kLedgeTop = 400;     // both arches' sills
    static constexpr float kCounterTop = 384;
    static constexpr float kTrayTop = 506;
    static constexpr float kFloorTop = 470;
    // The chest stands closed in the picture; the open chest is drawn over it when used.
    static constexpr Pose kChest{{330, 516}, 1.1f, 0};

    static RgbaImage paint();
};
