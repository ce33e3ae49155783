// How tiles move: a glide to another cell, faster the farther it goes, and a quarter turn that
// keeps the tile centred on its cell. Plain functions of values; the tiles keep the time.
#pragma once
#include <cstdint>
#include <optional>

#include "xuiPoint.h"

namespace qelTileMotion {

// A glide of this many pixels takes no time.
constexpr float kInstantDistance = 1176.0f;

// base x (1 - distance / 1176). A glide as long as that or longer has no time of its own: it
// arrives at the next frame (answered as nothing), where the formula would divide by zero or run
// backwards.
std::optional<float> glideSeconds(xuiPoint from, xuiPoint to, float baseSeconds);
// from + (to - from) x elapsed / duration, each coordinate truncated; the target once elapsed
// reaches the duration.
xuiPoint glidePosition(xuiPoint from, xuiPoint to, float elapsed, float duration);

struct Turn {
    float from;
    float to;
};
// A turn by delta degrees from an angle, kept within 0 .. 360: 0 counts as 360 before a
// negative turn and 360 as 0 before a positive one.
Turn turnFrom(float angle, float delta);
// The angle after `elapsed` of a turn of `duration` seconds.
float turnAngle(const Turn &turn, float elapsed, float duration);
// 0 and 360 count as upright.
bool isUpright(float angle);
// Where a turning tile of W x H stands so that its displayed (turned) copy stays centred on
// the cell at base.
xuiPoint centred(xuiPoint base, int32_t w, int32_t h, int32_t shownW, int32_t shownH);

}  // namespace qelTileMotion
