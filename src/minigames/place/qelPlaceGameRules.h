// The decisions of the place game, as plain functions of plain values: which pieces a deal takes
// out of the pictures and from which picture, which drops put a piece back, how the tray fits its
// pieces in a row of slots, and where a piece gliding back to the tray stands. The game node
// applies them to its pictures and tray.
#pragma once
#include <cstdint>
#include <vector>

#include "xuiPoint.h"
#include "xuiRect.h"

class qelRandomSource;

class qelPlaceGameRules {
public:
    // A drop this close to a gap still fills it.
    static constexpr int32_t kDropMargin = 5;
    static constexpr int32_t kTraySlots = 11;
    // A right twin left of this x (in its picture) is never taken.
    static constexpr int32_t kRightPictureX = 512;

    // The candidates shuffled, of which the first min(count, candidates) are taken out.
    static std::vector<int32_t> chooseCandidates(std::vector<int32_t> candidates, int32_t count,
                                                 qelRandomSource &random);
    // Takes one draw: the right twin is taken on one half or more, when it lies in the right
    // half.
    static bool takesRightTwin(int32_t twinX, qelRandomSource &random);
    // The pointer inside the gap grown by the margin on every side.
    static bool isRightDrop(const xuiRect &gap, int32_t x, int32_t y);

    static int32_t slotWidth(int32_t trayWidth) { return trayWidth / kTraySlots; }
    // Another piece of this width still fits beside the used width.
    static bool fitsTray(int32_t usedWidth, int32_t width, int32_t trayWidth) { return usedWidth + width < trayWidth; }
    // The scale that fits a frame into one slot of the tray's height; 1 when it fits as it is.
    static float trayScale(int32_t slotWidth, int32_t trayHeight, int32_t frameWidth, int32_t frameHeight);
    // The top-left corners of pieces of the given sizes in a row of slots centred in the tray,
    // each piece centred in its slot.
    static std::vector<xuiPoint> traySlots(const xuiRect &tray, int32_t slotWidth, const std::vector<xuiPoint> &sizes);

    // A glide at t (0 .. 1) of the way, truncated to pixels, and its scale held within 0 .. 1.
    static xuiPoint glidePosition(xuiPoint from, xuiPoint to, float t);
    static float glideScale(float from, float to, float t);
};
