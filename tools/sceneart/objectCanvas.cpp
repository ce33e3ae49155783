/*
 * Turns shapes given in the units of a pose into shaded, dark-rimmed pixels on one image. Points
 * go through the pose first, while the rim's width stays in pixels, so small and large objects
 * keep the same outline. An outlined shape takes one top-to-bottom gradient from its extent in
 * pixels; details are flat colour. Holes and cuts erase what the image already holds, so they must
 * come after the parts they pierce and before anything meant to show inside them.
 */
#include "objectCanvas.h"

#include <algorithm>
#include <cmath>

namespace {

const Colour kInk = Colour::hex(0x24170c);

}  // namespace

// The alpha is set to 1, so even a translucent colour gets an opaque rim.
Colour ObjectCanvas::rimOf(const Colour &colour) { return colour.mix(kInk, 0.78f).withAlpha(1); }

// Both ends are included, giving steps + 1 points: a full turn in 36 steps yields 37, the last
// back on the first. steps must be at least 1, since it is the divisor.
std::vector<Point> ObjectCanvas::arc(float x, float y, float rx, float ry, float from, float to, int steps) {
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i) {
        const float a = from + (to - from) * i / steps;
        points.push_back({x + rx * std::cos(a), y + ry * std::sin(a)});
    }
    return points;
}

std::vector<Point> ObjectCanvas::toPixels(const std::vector<Point> &units) const {
    std::vector<Point> pixels;
    pixels.reserve(units.size());
    for (const Point &p : units) pixels.push_back(pose_.at(p.x, p.y));
    return pixels;
}

// Takes pixels, not units. The gradient stays upright however the pose is turned, so light keeps
// coming from above: y 100 with half height 20 runs from 80 to 120.
Paint ObjectCanvas::shade(const Colour &colour, float y, float halfHeight) const {
    return verticalGradient(colour.mix(Colour::hex(0xffffff), 0.28f), colour.mix(Colour::hex(0x000000), 0.22f),
                            y - halfHeight, y + halfHeight);
}

// Needs at least one point, as it reads the first. Heights 40, 60 and 50 set middle to 50 and
// return 10; the floor of 1 keeps a level line from giving a gradient of no length.
float ObjectCanvas::extentY(const std::vector<Point> &pixels, float &middle) const {
    float top = pixels.front().y, bottom = top;
    for (const Point &p : pixels) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    middle = (top + bottom) / 2;
    return std::max(1.0f, (bottom - top) / 2);
}

void ObjectCanvas::disc(float x, float y, float r, const Colour &colour) {
    const Point c = pose_.at(x, y);
    const float radius = pose_.pixels(r);
    // The larger rim disc goes underneath and shows kRim pixels around the coloured one: r 10 at
    // scale 0.5 gives radii 6.6 and 5.
    painter_.fillCircle(c, radius + kRim, solid(rimOf(colour)));
    painter_.fillCircle(c, radius, shade(colour, c.y, radius));
}

void ObjectCanvas::ellipse(float x, float y, float rx, float ry, const Colour &colour) {
    shape(arc(x, y, rx, ry, 0, 6.2831853f, 36), colour);
}

void ObjectCanvas::ring(float x, float y, float r, float hole, const Colour &colour) {
    disc(x, y, r, colour);
    this->hole(x, y, hole);
}

void ObjectCanvas::shape(const std::vector<Point> &units, const Colour &colour) {
    if (units.size() < 3) return;
    const std::vector<Point> pixels = toPixels(units);
    float middle = 0;
    const float half = extentY(pixels, middle);
    painter_.fillPolygon(pixels, shade(colour, middle, half));
    // Stroked after the fill, so the rim lies over the polygon's edge.
    painter_.strokePolygon(pixels, 2 * kRim, solid(rimOf(colour)));
}

void ObjectCanvas::bar(float x1, float y1, float x2, float y2, float thickness, const Colour &colour) {
    tube({{x1, y1}, {x2, y2}}, thickness, colour, false);
}

void ObjectCanvas::tube(const std::vector<Point> &units, float thickness, const Colour &colour, bool closed) {
    if (units.size() < 2) return;
    const std::vector<Point> pixels = toPixels(units);
    float middle = 0;
    // The points are the tube's centre line, so half its thickness is added to reach its upper and
    // lower edges.
    const float half = extentY(pixels, middle) + pose_.pixels(thickness) / 2;
    const float width = pose_.pixels(thickness);
    // Closing adds the segment from the last point to the first, which the modulo below wraps to:
    // four points give four segments closed, three open.
    const std::size_t segments = closed ? pixels.size() : pixels.size() - 1;
    // The rims of the whole tube come before any colour; otherwise a segment's rim would cross its
    // neighbour's colour at the joint.
    for (std::size_t i = 0; i < segments; ++i)
        painter_.line(pixels[i], pixels[(i + 1) % pixels.size()], width + 2 * kRim, solid(rimOf(colour)));
    const Paint paint = shade(colour, middle, half);
    for (std::size_t i = 0; i < segments; ++i) painter_.line(pixels[i], pixels[(i + 1) % pixels.size()], width, paint);
}

void ObjectCanvas::darkenRing(Point centre, float inner, float outer) {
    for (int py = static_cast<int>(centre.y - outer) - 1; py <= static_cast<int>(centre.y + outer) + 1; ++py)
        for (int px = static_cast<int>(centre.x - outer) - 1; px <= static_cast<int>(centre.x + outer) + 1; ++px) {
            const float d = std::hypot(px + 0.5f - centre.x, py + 0.5f - centre.y);
            // Fades over the ring's last pixel: with outer 10, distance 9.5 gives 1, 10 gives 0.5
            // and 10.5 gives 0.
            const float coverage = std::clamp(outer + 0.5f - d, 0.0f, 1.0f);
            const Colour old = image_.pixel(px, py);
            if (coverage <= 0 || old.a <= 0 || d < inner - 0.5f) continue;
            image_.setPixel(px, py, old.mix(kInk, coverage).withAlpha(old.a));
        }
}

void ObjectCanvas::bars(const std::vector<Segment> &segments, float thickness, const Colour &colour) {
    if (segments.empty()) return;
    // Two entries per segment, start then end, so the loops below step by two and do not join one
    // bar to the next.
    std::vector<Point> ends;
    for (const Segment &s : segments) {
        ends.push_back(pose_.at(s.x1, s.y1));
        ends.push_back(pose_.at(s.x2, s.y2));
    }
    float middle = 0;
    const float width = pose_.pixels(thickness);
    const float half = extentY(ends, middle) + width / 2;
    for (std::size_t i = 0; i < ends.size(); i += 2)
        painter_.line(ends[i], ends[i + 1], width + 2 * kRim, solid(rimOf(colour)));
    const Paint paint = shade(colour, middle, half);
    for (std::size_t i = 0; i < ends.size(); i += 2) painter_.line(ends[i], ends[i + 1], width, paint);
}

void ObjectCanvas::hole(float x, float y, float r) {
    const Point c = pose_.at(x, y);
    // Darkened before erasing and from one pixel inside the hole's edge, so no undarkened line is
    // left between rim and hole.
    darkenRing(c, pose_.pixels(r) - 1, pose_.pixels(r) + kRim);
    ShapePainter(image_, ShapePainter::Mode::Erase).fillCircle(c, pose_.pixels(r), solid(kInk));
}

void ObjectCanvas::holeShape(const std::vector<Point> &units) {
    const std::vector<Point> pixels = toPixels(units);
    // The stroke straddles the outline; erasing the inside afterwards leaves its outer half as the
    // rim.
    painter_.strokePolygon(pixels, 2 * kRim, solid(kInk));
    ShapePainter(image_, ShapePainter::Mode::Erase).fillPolygon(pixels, solid(kInk));
}

void ObjectCanvas::cut(float x1, float y1, float x2, float y2, float thickness) {
    ShapePainter(image_, ShapePainter::Mode::Erase)
        .line(pose_.at(x1, y1), pose_.at(x2, y2), pose_.pixels(thickness), solid(kInk));
}

void ObjectCanvas::stroke(float x1, float y1, float x2, float y2, float thickness, const Colour &colour) {
    // At least one pixel wide, so fine lines survive small scales: thickness 2 at scale 0.3 would
    // be 0.6.
    painter_.line(pose_.at(x1, y1), pose_.at(x2, y2), std::max(1.0f, pose_.pixels(thickness)), solid(colour));
}

void ObjectCanvas::dot(float x, float y, float r, const Colour &colour) {
    painter_.fillCircle(pose_.at(x, y), std::max(0.8f, pose_.pixels(r)), solid(colour));
}

void ObjectCanvas::patch(const std::vector<Point> &units, const Colour &colour) {
    painter_.fillPolygon(toPixels(units), solid(colour));
}

void ObjectCanvas::shine(float x, float y, float r, float strength) {
    // Lightens what is there without adding alpha, so a gleam never widens the outline.
    const Point c = pose_.at(x, y);
    const float radius = std::max(1.0f, pose_.pixels(r));
    const Colour white = Colour::hex(0xffffff);
    for (int py = static_cast<int>(c.y - radius); py <= static_cast<int>(c.y + radius) + 1; ++py)
        for (int px = static_cast<int>(c.x - radius); px <= static_cast<int>(c.x + radius) + 1; ++px) {
            const float d = std::hypot(px + 0.5f - c.x, py + 0.5f - c.y) / radius;
            if (d >= 1) continue;
            const Colour old = image_.pixel(px, py);
            if (old.a <= 0) continue;
            // Falls off with the square of the distance: strength 0.55 gives 0.55 at the centre,
            // about 0.14 halfway and 0 at the edge.
            const float t = strength * (1 - d) * (1 - d);
            image_.setPixel(px, py, old.mix(white, t).withAlpha(old.a));
        }
}
