/*
 * Works out the place game's choices and geometry from plain values, keeping no state between
 * calls. Chance enters through the random source the caller passes in, so the same draws give the
 * same deal. Positions are whole pixels, cut down from float arithmetic.
 */
#include "qelPlaceGameRules.h"

#include <algorithm>

#include "qelRandomSource.h"
#include "qelShuffle.h"

std::vector<int32_t> qelPlaceGameRules::chooseCandidates(std::vector<int32_t> candidates, int32_t count,
                                                         qelRandomSource &random) {
    // Works on its own copy, so the caller's list keeps its order. The clamp turns a negative
    // count into 0 and a count of 8 over 5 candidates into 5.
    qelShuffle(candidates, random);
    candidates.resize(size_t(std::clamp(count, 0, int32_t(candidates.size()))));
    return candidates;
}

bool qelPlaceGameRules::takesRightTwin(int32_t twinX, qelRandomSource &random) {
    // The draw stands first so that it is made whatever twinX is; after a short-circuiting test,
    // the number of draws would depend on the layout.
    return random.unit() >= 0.5f && twinX >= kRightPictureX;
}

bool qelPlaceGameRules::isRightDrop(const xuiRect &gap, int32_t x, int32_t y) {
    // Sums are 64-bit so that large coordinates cannot overflow. A gap at x 100, 40 wide, accepts
    // x from 95 to 144, the right edge being excluded.
    const int64_t left = int64_t(gap.x) - kDropMargin, right = int64_t(gap.x) + gap.w + kDropMargin;
    const int64_t top = int64_t(gap.y) - kDropMargin, bottom = int64_t(gap.y) + gap.h + kDropMargin;
    return left <= x && x < right && top <= y && y < bottom;
}

float qelPlaceGameRules::trayScale(int32_t slotWidth, int32_t trayHeight, int32_t frameWidth, int32_t frameHeight) {
    // The first two tests also keep the division below from a zero frame size. A 200 by 50 frame
    // in a slot 80 wide and 100 high gives min(0.4, 2.0), so 0.4.
    if (frameWidth < 1 || frameHeight < 1 || (slotWidth >= frameWidth && trayHeight >= frameHeight)) return 1.0f;
    return std::min(float(slotWidth) / float(frameWidth), float(trayHeight) / float(frameHeight));
}

std::vector<xuiPoint> qelPlaceGameRules::traySlots(const xuiRect &tray, int32_t slotWidth,
                                                   const std::vector<xuiPoint> &sizes) {
    const float used = float(slotWidth) * float(sizes.size());
    // A tray at x 10, 800 wide, with three slots of 72 uses 216 and starts at 302; the slots
    // follow at 374 and 446. A piece 40 wide then stands 16 pixels into its slot.
    auto x = static_cast<int32_t>((float(tray.w) - used) * 0.5f + float(tray.x));
    std::vector<xuiPoint> corners;
    for (const xuiPoint &size : sizes) {
        corners.push_back({x + static_cast<int32_t>(float(slotWidth - size.x) * 0.5f),
                           static_cast<int32_t>(float(tray.h - size.y) * 0.5f + float(tray.y))});
        x += slotWidth;
    }
    return corners;
}

xuiPoint qelPlaceGameRules::glidePosition(xuiPoint from, xuiPoint to, float t) {
    return xuiFloatPointToInt(float(from.x) + float(to.x - from.x) * t, float(from.y) + float(to.y - from.y) * t);
}

float qelPlaceGameRules::glideScale(float from, float to, float t) {
    return std::clamp(from + (to - from) * t, 0.0f, 1.0f);
}
