/*
 * Shifts the colours of finished pixels by smooth noise and darkens them by their distance from
 * the screen's centre, keeping each pixel's alpha. The noise depends on scene position and seed
 * alone, so pictures finished separately match if they get the same seed and their true place. The
 * light shaft is a separate step that paints new translucent layers.
 */
#include "painterlyFinish.h"

#include "hudLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// A repeatable value from 0 to 1 for a grid point. The unsigned arithmetic wraps, so negative
// coordinates work too.
float lattice(int x, int y, std::uint32_t seed) {
    std::uint32_t h =
        seed ^ (static_cast<std::uint32_t>(x) * 0x8da6b343u) ^ (static_cast<std::uint32_t>(y) * 0xd8163841u);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xffffu) / 65535.0f;
}

float smooth(float t) { return t * t * (3 - 2 * t); }

}  // namespace

float PainterlyFinish::noise(float x, float y, std::uint32_t seed) {
    // floor rather than a plain cast, which would round -0.3 to 0 and make the fraction negative.
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = smooth(x - ix), fy = smooth(y - iy);
    const float top = lattice(ix, iy, seed) + (lattice(ix + 1, iy, seed) - lattice(ix, iy, seed)) * fx;
    const float bottom = lattice(ix, iy + 1, seed) + (lattice(ix + 1, iy + 1, seed) - lattice(ix, iy + 1, seed)) * fx;
    return top + (bottom - top) * fy;
}

void PainterlyFinish::grain(RgbaImage &image, int x, int y, std::uint32_t seed) {
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column) {
            const Colour old = image.pixel(column, row);
            if (old.a <= 0) continue;
            const float sx = static_cast<float>(x + column), sy = static_cast<float>(y + row);
            // Long strokes slanting across, over a finer canvas weave.
            const float stroke = noise(sx * 0.045f + sy * 0.02f, sy * 0.16f, seed);
            // The next seed keeps the weave from following the strokes' pattern.
            const float weave = noise(sx * 0.35f, sy * 0.35f, seed + 1);
            // At most 0.055 from the stroke and 0.025 from the weave, so a colour moves by 8
            // percent at the utmost; the sign picks cream or dark brown.
            const float shift = (stroke - 0.5f) * 0.11f + (weave - 0.5f) * 0.05f;
            const Colour target = shift > 0 ? Colour::hex(0xfff4dc) : Colour::hex(0x1a1008);
            image.setPixel(column, row, old.mix(target, std::abs(shift)).withAlpha(old.a));
        }
}

void PainterlyFinish::corners(RgbaImage &image, int x, int y) {
    const float cx = HudLayout::kScreenWidth / 2.0f, cy = HudLayout::kScreenHeight / 2.0f;
    const float reach = std::hypot(cx, cy);
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column) {
            const float d = std::hypot(x + column - cx, y + row - cy) / reach;
            // Nothing changes within 55 percent of the way to a corner; then 0.775 gives 0.175 and
            // the corner itself 0.35.
            const float dark = std::clamp((d - 0.55f) / 0.45f, 0.0f, 1.0f) * 0.35f;
            if (dark <= 0) continue;
            const Colour old = image.pixel(column, row);
            image.setPixel(column, row, old.mix(Colour::hex(0x140a04), dark).withAlpha(old.a));
        }
}

void PainterlyFinish::whole(RgbaImage &image, std::uint32_t seed) {
    grain(image, 0, 0, seed);
    corners(image, 0, 0);
}

void PainterlyFinish::lightShaft(RgbaImage &image, const std::vector<Point> &polygon, const Colour &colour) {
    Point middle;
    for (const Point &p : polygon) {
        middle.x += p.x / polygon.size();
        middle.y += p.y / polygon.size();
    }
    ShapePainter painter(image);
    constexpr int kLayers = 5;
    for (int layer = 0; layer < kLayers; ++layer) {
        // Each layer is narrower across the shaft, not shorter along it.
        const float narrow = 1.0f - layer * 0.16f;
        std::vector<Point> points;
        for (const Point &p : polygon) points.push_back({middle.x + (p.x - middle.x) * narrow, p.y});
        // A fifth of the alpha per layer: the middle, under all five, builds up to about the full
        // strength, the outer edge gets one layer.
        painter.fillPolygon(points, solid(colour.withAlpha(colour.a / kLayers)));
    }
}
