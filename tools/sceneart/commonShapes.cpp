/*
 * Paints small objects in back-to-front layers, so the order of calls within a method matters:
 * parts painted later cover the joints of earlier ones, and a hole or cut comes after the paint it
 * opens. Curved outlines are built as point lists, either computed here or taken from
 * ObjectCanvas::arc, and then handed to the canvas. The y axis grows downwards, so angles from pi
 * to 2 pi trace an upper half. The methods share only constants and the star helper, so they can
 * be called in any order.
 */
#include "commonShapes.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265f;

const Colour kSteel = Colour::hex(0xb8c0c8);
const Colour kWhite = Colour::hex(0xfff8ea);

// Alternates outer and inner radius every pi / points, giving 2 * points corners. The default turn
// puts the first outer corner straight up: starPoints(5, 46, 20) starts at (0, -46) and returns
// ten points.
std::vector<Point> starPoints(int points, float outer, float inner, float turn = -kPi / 2) {
    std::vector<Point> list;
    for (int i = 0; i < 2 * points; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float a = turn + i * kPi / points;
        list.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return list;
}

}  // namespace

void CommonShapes::key(ObjectCanvas &c, const Colour &colour) {
    c.bar(-10, 0, 42, 0, 9, colour);
    // Both teeth start at y = 3, inside the shaft, so no gap shows; they differ in length, ending
    // at 19 and 13.
    c.shape({{25, 3}, {32, 3}, {32, 19}, {25, 19}}, colour);
    c.shape({{35, 3}, {42, 3}, {42, 13}, {35, 13}}, colour);
    c.ring(-26, 0, 20, 10, colour);
    c.stroke(-2, -2, 38, -2, 1.2f, colour.mix(kWhite, 0.5f));
    c.shine(-33, -9, 9);
}

void CommonShapes::scissors(ObjectCanvas &c, const Colour &colour) {
    c.bar(-20, -10, 2, 0, 7, colour);
    c.bar(-20, 10, 2, 0, 7, colour);
    c.ring(-31, -16, 14, 8, colour);
    c.ring(-31, 16, 14, 8, colour);
    // Each blade crosses the centre line to the side opposite its handle. The two are mirror
    // images in y, and the disc painted afterwards hides the crossing.
    c.shape({{-4, -5}, {46, 14}, {47, 19}, {0, 6}}, kSteel);
    c.shape({{-4, 5}, {46, -14}, {47, -19}, {0, -6}}, kSteel);
    c.disc(0, 0, 3.5f, Colour::hex(0x6a6f76));
    c.shine(-36, -22, 7);
}

void CommonShapes::horseshoe(ObjectCanvas &c, const Colour &colour) {
    std::vector<Point> outline = ObjectCanvas::arc(0, 0, 42, 44, 0.82f * kPi, 2.18f * kPi, 40);
    const std::vector<Point> inner = ObjectCanvas::arc(0, 0, 26, 28, 0.82f * kPi, 2.18f * kPi, 30);
    // The inner arc is appended backwards so the outline runs out along one edge and home along
    // the other. In forward order the closing lines would cross the band.
    outline.insert(outline.end(), inner.rbegin(), inner.rend());
    c.shape(outline, colour);
    for (int i = 0; i < 7; ++i) {
        // Seven nail holes spread evenly from 0.92 pi to 2.08 pi, inside the ends of the shoe.
        // Their radii 34 and 36 lie midway between the inner 26 and 28 and the outer 42 and 44.
        const float a = 0.92f * kPi + i * (1.16f * kPi / 6);
        c.hole(34 * std::cos(a), 36 * std::sin(a), 2.6f);
    }
    c.shine(-20, -30, 12, 0.4f);
}

void CommonShapes::spectacles(ObjectCanvas &c, const Colour &colour) {
    c.bar(-38, -4, -49, -13, 3, colour);
    c.bar(38, -4, 49, -13, 3, colour);
    c.tube(ObjectCanvas::arc(0, 0, 8, 6, kPi, 2 * kPi, 10), 3.5f, colour, false);
    c.ring(-22, 2, 17, 13, colour);
    c.ring(22, 2, 17, 13, colour);
}

void CommonShapes::padlock(ObjectCanvas &c, const Colour &colour) {
    std::vector<Point> shackle{{-17, 6}};
    const std::vector<Point> top = ObjectCanvas::arc(0, -10, 17, 22, kPi, 2 * kPi, 16);
    shackle.insert(shackle.end(), top.begin(), top.end());
    shackle.push_back({17, 6});
    c.tube(shackle, 7, kSteel, false);
    // The body starts at y = 0 and is painted after the shackle, so it covers the shackle's legs,
    // which end at y = 6.
    c.shape({{-24, 0}, {24, 0}, {28, 6}, {28, 36}, {22, 42}, {-22, 42}, {-28, 36}, {-28, 6}}, colour);
    c.holeShape({{-4, 17}, {-5, 13}, {-3, 9}, {0, 8}, {3, 9}, {5, 13}, {4, 17}, {2, 19}, {3, 30}, {-3, 30}, {-2, 19}});
    c.shine(-16, 10, 10);
}

void CommonShapes::feather(ObjectCanvas &c, const Colour &colour) {
    // The vane along a gently curved spine from the quill (lower left) to the tip.
    const auto spine = [](float t) { return Point{-30 + 74 * t, 24 - 54 * t - 8 * std::sin(t * kPi)}; };
    const auto width = [](float t) { return 14 * std::pow(std::sin(t * kPi), 0.6f) + 0.5f; };
    // A unit vector at right angles to the straight line between the spine's ends, which runs 74
    // across and 54 up. The slight bow of the spine is ignored, so one vector serves every point.
    const float nx = 0.59f, ny = 0.81f;  // across the spine
    std::vector<Point> left, right;
    for (int i = 0; i <= 20; ++i) {
        const float t = i / 20.0f;
        const Point p = spine(t);
        left.push_back({p.x - nx * width(t), p.y - ny * width(t)});
        right.push_back({p.x + nx * width(t) * 0.8f, p.y + ny * width(t) * 0.8f});
    }
    std::vector<Point> vane = left;
    vane.insert(vane.end(), right.rbegin(), right.rend());
    c.bar(-42, 36, -28, 22, 3.2f, Colour::hex(0xf2e6c8));
    c.shape(vane, colour);
    const Colour barb = colour.mix(Colour::hex(0x000000), 0.3f);
    // Barbs run from t = 0.15 to 0.85 and take 0.75 of the half-width, which keeps them inside the
    // vane's edge.
    for (int i = 3; i < 18; ++i) {
        const float t = i / 20.0f;
        const Point p = spine(t);
        const float w = width(t) * 0.75f;
        c.stroke(p.x, p.y, p.x - nx * w + 3, p.y - ny * w + 2, 0.8f, barb);
        c.stroke(p.x, p.y, p.x + nx * w * 0.8f + 3, p.y + ny * w * 0.8f + 2, 0.8f, barb);
    }
    // Two splits in the vane.
    for (const auto &[t, side] : {std::pair{0.42f, -1.0f}, {0.62f, 1.0f}}) {
        const Point p = spine(t);
        const float w = width(t) * (side < 0 ? 1.0f : 0.8f);
        // The split starts at 1.2 half-widths, beyond the edge, so that it opens outwards, and
        // stops near 0.45, short of the shaft.
        c.cut(p.x + side * nx * w * 1.2f, p.y + side * ny * w * 1.2f, p.x + side * nx * w * 0.45f + 2,
              p.y + side * ny * w * 0.45f + 1, 2.2f);
    }
    std::vector<Point> shaft;
    for (int i = 0; i <= 10; ++i) shaft.push_back(spine(i / 10.0f * 0.96f));
    c.tube(shaft, 1.4f, Colour::hex(0xf2e6c8), false);
}

void CommonShapes::star(ObjectCanvas &c, const Colour &colour) {
    c.shape(starPoints(5, 46, 20), colour);
    c.hole(0, 0, 7);
    c.shine(-8, -16, 14);
}

void CommonShapes::teapot(ObjectCanvas &c, const Colour &colour) {
    c.ring(30, 2, 18, 11, colour);
    c.shape({{-20, 2}, {-46, -22}, {-42, -27}, {-16, -10}}, colour);
    // Painted after the handle and spout, so the body hides their inner ends.
    c.ellipse(0, 8, 30, 24, colour);
    c.stroke(-26, 14, 26, 14, 2.2f, colour.mix(Colour::hex(0xffffff), 0.55f));
    c.ellipse(0, -16, 16, 6, colour);
    c.disc(0, -25, 5, colour);
    c.shine(-12, -2, 14);
}

void CommonShapes::ring(ObjectCanvas &c, const Colour &colour) {
    c.ring(0, 8, 26, 18, colour);
    c.shape({{0, -34}, {10, -22}, {0, -12}, {-10, -22}}, Colour::hex(0xc8203a));
    c.shine(-2, -24, 6, 0.7f);
    c.shine(-14, -6, 10);
}

void CommonShapes::sunHalf(ObjectCanvas &c, const Colour &colour) {
    std::vector<Point> outline;
    for (int i = 0; i <= 14; ++i) {
        // Sweeps the left half from bottom to top. Odd steps reach 40 and even ones 32, giving
        // seven rays, and the shift by 8 puts the flat side at x = 8, facing the moon's flat side
        // at x = -8.
        const float a = 0.5f * kPi + i * kPi / 14;
        const float r = i % 2 == 0 ? 32 : 40;
        outline.push_back({r * std::cos(a) + 8, r * std::sin(a)});
    }
    c.shape(outline, colour);
    c.shape(ObjectCanvas::arc(8, 0, 20, 20, 0.5f * kPi, 1.5f * kPi, 16), colour.mix(Colour::hex(0xffffff), 0.3f));
    c.dot(0, -6, 2.5f, Colour::hex(0x6a3a10));
    c.stroke(-6, 8, 4, 10, 1.5f, Colour::hex(0x6a3a10));
    c.ring(8, -44, 7, 3.5f, colour);
    c.shine(-10, -18, 12);
}

void CommonShapes::moonHalf(ObjectCanvas &c, const Colour &colour) {
    std::vector<Point> outline = ObjectCanvas::arc(-8, 0, 36, 36, -0.5f * kPi, 0.5f * kPi, 20);
    c.shape(outline, colour);
    // The hole reaches left past the flat side at x = -8, leaving a crescent; the three dots below
    // lie outside its radius of 18.
    c.hole(-2, -4, 18);
    for (const auto &[x, y] : {std::pair{10.0f, 22.0f}, {20.0f, 8.0f}, {6.0f, -26.0f}})
        c.dot(x, y, 2.2f, Colour::hex(0xfff2b0));
    c.ring(-8, -42, 7, 3.5f, colour);
    c.shine(14, -14, 12);
}
