/*
 * Stateless arithmetic: callers pass the start, the end and the elapsed time on each call, so
 * truncated positions are never fed back and rounding does not build up over the frames.
 */
#include "qelTileMotion.h"

#include <algorithm>
#include <cmath>

namespace qelTileMotion {

std::optional<float> glideSeconds(xuiPoint from, xuiPoint to, float baseSeconds) {
    const double dx = double(to.x) - from.x, dy = double(to.y) - from.y;
    const auto d = float(std::sqrt(dx * dx + dy * dy));
    // With a base of 0.5 seconds, 588 pixels take 0.25 seconds; 1176 give 0, which the next test
    // turns into no time.
    const float seconds = baseSeconds * (1.0f - d / kInstantDistance);
    if (!(seconds > 0.0f)) return std::nullopt;
    return seconds;
}

xuiPoint glidePosition(xuiPoint from, xuiPoint to, float elapsed, float duration) {
    if (!(duration > 0.0f) || elapsed >= duration) return to;
    const double t = double(elapsed) / duration;
    return {int32_t(from.x + (double(to.x) - from.x) * t), int32_t(from.y + (double(to.y) - from.y) * t)};
}

Turn turnFrom(float angle, float delta) {
    float from = angle;
    // A turn of -90 from 0 thus runs from 360 to 270 rather than from 0 to -90.
    if (from == 0.0f && delta < 0.0f) from = 360.0f;
    if (from == 360.0f && delta > 0.0f) from = 0.0f;
    return {from, from + delta};
}

float turnAngle(const Turn &turn, float elapsed, float duration) {
    const float t = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
    return turn.from + (turn.to - turn.from) * t;
}

bool isUpright(float angle) { return angle == 0.0f || angle == 360.0f; }

xuiPoint centred(xuiPoint base, int32_t w, int32_t h, int32_t shownW, int32_t shownH) {
    // A 100 x 60 tile shown as 60 x 100 moves 20 right and 20 up.
    return {base.x - int32_t(float(shownW - w) * 0.5f), base.y - int32_t(float(shownH - h) * 0.5f)};
}

}  // namespace qelTileMotion
