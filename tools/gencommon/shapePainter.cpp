/*
 * Paints anti-aliased shapes by giving each one a coverage function, mostly derived from a signed
 * distance that is negative inside the shape. A shape method pairs that function with a bounding
 * box, widened for the soft edge, and hands both to cover. There the pixel centres within the
 * image are sampled, and each positive coverage goes on to apply, where the mode decides between
 * blending the paint and erasing alpha. fillBelow walks columns instead and calls apply itself.
 */
#include "shapePainter.h"

#include <algorithm>
#include <cmath>

namespace {

// Signed distance to the edge, with the radius limited to half the shorter side. The box is shrunk
// to the rectangle of its corner centres, and r is taken off at the end. At the centre of a 20 x
// 10 box with radius 4, qx is -6 and qy is -1, so the result is -1 - 4 = -5, the distance to the
// nearest side.
float roundedRectDistance(float px, float py, const Box &box, float radius) {
    const float cx = box.x + box.w / 2;
    const float cy = box.y + box.h / 2;
    const float r = std::min(radius, std::min(box.w, box.h) / 2);
    const float qx = std::abs(px - cx) - (box.w / 2 - r);
    const float qy = std::abs(py - cy) - (box.h / 2 - r);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

float segmentDistance(float px, float py, Point a, Point b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length2 = dx * dx + dy * dy;
    // Clamping t keeps the nearest point on the segment, which gives lines round ends. A segment
    // of no length uses t = 0 and acts as a point.
    const float t = length2 > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / length2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

// Where the polygon's edges cross the line at height py, sorted: a point of
// the line lies inside (even-odd rule) when an odd number lie to its right.
std::vector<float> crossings(float py, const std::vector<Point> &points) {
    std::vector<float> xs;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Point &a = points[i];
        const Point &b = points[j];
        // The test is half-open, so a vertex shared by an edge above and one below counts once. It
        // also skips horizontal edges, which would divide by zero.
        if ((a.y > py) != (b.y > py)) xs.push_back((b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x);
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

bool insideRow(float px, const std::vector<float> &xs) {
    return (xs.end() - std::upper_bound(xs.begin(), xs.end(), px)) % 2 == 1;
}

// Approximates how much of a pixel is covered from the distance at its centre: 0.5 on the edge
// itself, 1 from half a pixel inside, 0 from half a pixel outside.
float edgeCoverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

Box grow(const Box &box, float by) { return {box.x - by, box.y - by, box.w + 2 * by, box.h + 2 * by}; }

}  // namespace

Paint solid(const Colour &colour) {
    return [colour](float, float) { return colour; };
}

Paint verticalGradient(const Colour &top, const Colour &bottom, float y0, float y1) {
    return [=](float, float y) {
        // Between y0 = 10 and y1 = 30, a y of 15 gives t = 0.25. Above and below the range the end
        // colours go on; an empty or reversed range gives the top colour.
        const float t = y1 > y0 ? std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f) : 0.0f;
        return top.mix(bottom, t);
    };
}

void ShapePainter::cover(const Box &bounds, const std::function<float(float, float)> &coverage, const Paint &paint) {
    // The box is rounded outwards to whole pixels, then clipped to the image; a box wholly outside
    // leaves an empty range and paints nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y)));
    const int x1 = std::min(image_.width(), static_cast<int>(std::ceil(bounds.x + bounds.w)));
    const int y1 = std::min(image_.height(), static_cast<int>(std::ceil(bounds.y + bounds.h)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float px = x + 0.5f;
            const float py = y + 0.5f;
            const float c = coverage(px, py);
            if (c > 0) apply(x, y, paint, c);
        }
    }
}

void ShapePainter::apply(int x, int y, const Paint &paint, float coverage) {
    // Erasing uses the coverage alone, so the paint is not even called in that mode.
    if (mode_ == Mode::Erase)
        image_.erase(x, y, coverage);
    else
        image_.blend(x, y, paint(x + 0.5f, y + 0.5f), coverage);
}

void ShapePainter::fillRoundedRect(const Box &box, float radius, const Paint &paint) {
    cover(
        grow(box, 1), [&](float x, float y) { return edgeCoverage(roundedRectDistance(x, y, box, radius)); }, paint);
}

void ShapePainter::strokeRoundedRect(const Box &box, float radius, float thickness, const Paint &paint) {
    cover(
        grow(box, 1),
        [&](float x, float y) {
            const float d = roundedRectDistance(x, y, box, radius);
            // The shape's coverage minus that of the same shape moved in by the thickness, so the
            // stroke lies inside the box. For a thickness of 3, d = -1 gives 1 - 0 = 1, and d = -5
            // gives 1 - 1 = 0.
            return edgeCoverage(d) - edgeCoverage(d + thickness);
        },
        paint);
}

void ShapePainter::softRoundedRect(const Box &box, float radius, float softness, const Colour &colour) {
    cover(
        grow(box, softness + 1),
        [&](float x, float y) {
            const float d = roundedRectDistance(x, y, box, radius);
            // Full strength up to the edge, then a linear fall to zero at softness: with a
            // softness of 8, a point 2 outside gets 0.75. Softness is a divisor and has to be
            // above zero.
            return std::clamp(1.0f - d / softness, 0.0f, 1.0f);
        },
        solid(colour));
}

void ShapePainter::fillCircle(Point centre, float radius, const Paint &paint) {
    const Box bounds{centre.x - radius - 1, centre.y - radius - 1, 2 * radius + 2, 2 * radius + 2};
    cover(
        bounds, [&](float x, float y) { return edgeCoverage(std::hypot(x - centre.x, y - centre.y) - radius); }, paint);
}

void ShapePainter::softCircle(Point centre, float radius, float softness, const Colour &colour) {
    // The fade begins at the radius and reaches outwards, so the bounds must include the softness
    // or it would be cut off square.
    const float reach = radius + softness + 1;
    const Box bounds{centre.x - reach, centre.y - reach, 2 * reach, 2 * reach};
    cover(
        bounds,
        [&](float x, float y) {
            const float d = std::hypot(x - centre.x, y - centre.y) - radius;
            return std::clamp(1.0f - d / softness, 0.0f, 1.0f);
        },
        solid(colour));
}

void ShapePainter::line(Point a, Point b, float thickness, const Paint &paint) {
    const float reach = thickness / 2 + 1;
    const Box bounds{std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach, std::abs(b.x - a.x) + 2 * reach,
                     std::abs(b.y - a.y) + 2 * reach};
    cover(
        bounds, [&](float x, float y) { return edgeCoverage(segmentDistance(x, y, a, b) - thickness / 2); }, paint);
}

void ShapePainter::fillPolygon(const std::vector<Point> &points, const Paint &paint) {
    if (points.size() < 3) return;
    Box bounds{points[0].x, points[0].y, 0, 0};
    for (const Point &p : points) {
        // Right and bottom are taken before x and y move, because w and h are measured from the
        // old corner.
        const float right = std::max(bounds.x + bounds.w, p.x);
        const float bottom = std::max(bounds.y + bounds.h, p.y);
        bounds.x = std::min(bounds.x, p.x);
        bounds.y = std::min(bounds.y, p.y);
        bounds.w = right - bounds.x;
        bounds.h = bottom - bounds.y;
    }
    // Sampled 4 x 4 per pixel; the crossings of a pixel row's four sample lines are found once per row.
    float row = -1;
    std::vector<float> lines[4];
    cover(
        grow(bounds, 1),
        [&](float x, float y) {
            // All pixels of a row arrive with the same y, so the crossings are reused until it
            // changes. Pixel centres start at 0.5, so the initial -1 matches no row.
            if (y != row) {
                row = y;
                // For pixel row 10, y is 10.5 and the sample lines lie at 10.125, 10.375, 10.625
                // and 10.875.
                for (int sy = 0; sy < 4; ++sy) lines[sy] = crossings(y - 0.5f + (sy + 0.5f) / 4, points);
            }
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) hits += insideRow(x - 0.5f + (sx + 0.5f) / 4, lines[sy]) ? 1 : 0;
            return hits / 16.0f;
        },
        paint);
}

void ShapePainter::fillBelow(const std::function<float(float)> &height, const Paint &paint) {
    for (int x = 0; x < image_.width(); ++x) {
        const float top = height(x + 0.5f);
        // Starts at the pixel that holds the edge: with top = 10.3, row 10 gets coverage 0.7 and
        // the rows below it get 1. A top above the image starts at row 0.
        for (int y = std::max(0, static_cast<int>(std::floor(top))); y < image_.height(); ++y)
            apply(x, y, paint, std::clamp(y + 1 - top, 0.0f, 1.0f));
    }
}

void ShapePainter::strokePolygon(const std::vector<Point> &points, float thickness, const Paint &paint) {
    if (points.size() < 2) return;
    float left = points[0].x, top = points[0].y, right = left, bottom = top;
    for (const Point &p : points) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    // One pass over the nearest segment, so corners are not painted twice.
    cover(
        grow({left, top, right - left, bottom - top}, thickness / 2 + 1),
        [&](float x, float y) {
            // The segment from the last point back to the first closes the outline; the loop adds
            // the others.
            float nearest = segmentDistance(x, y, points.back(), points.front());
            for (std::size_t i = 1; i < points.size(); ++i)
                nearest = std::min(nearest, segmentDistance(x, y, points[i - 1], points[i]));
            return edgeCoverage(nearest - thickness / 2);
        },
        paint);
}
