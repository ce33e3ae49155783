/*
 * Draws small objects out of simple canvas calls, one function per object, in coordinates centred
 * near (0, 0) that reach about 50 units each way, with y growing downwards. Nothing is kept
 * between calls: the canvas receives the drawing, the colour passed in sets the object's main
 * material, and fixed colours serve the details. Parts go from back to front, so that a later part
 * hides the loose ends of an earlier one; reordering the calls can bring those ends into view.
 */
#include "chaletShapes.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265f;

const Colour kCream = Colour::hex(0xf6ead0);
const Colour kIron = Colour::hex(0x4a4a50);
const Colour kBrass = Colour::hex(0xc99a3a);
const Colour kRed = Colour::hex(0xc23a2c);
const Colour kWood = Colour::hex(0x9a6434);

}  // namespace

void ChaletShapes::cup(ObjectCanvas &c, const Colour &colour) {
    // The handle comes first, so the body covers the part of the ring that lies inside the cup.
    c.ring(22, 4, 17, 9, colour);
    c.shape({{-24, -22}, {20, -22}, {17, 30}, {-21, 30}}, colour);
    c.ellipse(-2, -22, 22, 4.5f, colour.mix(kCream, 0.7f));
    for (int i = 0; i < 5; ++i) c.dot(-15 + i * 7.5f, 6, 2.2f, kCream);
    c.stroke(-22, 22, 18, 22, 1.4f, kCream);
    c.shine(-14, -10, 12);
}

void ChaletShapes::wreath(ObjectCanvas &c, const Colour &colour) {
    c.ring(0, 0, 40, 25, colour);
    const Colour light = colour.mix(Colour::hex(0xd8f0a0), 0.35f);
    for (int i = 0; i < 26; ++i) {
        const float a = i * 2 * kPi / 26;
        // The 26 leaves alternate between two radii, which makes an outer and an inner row.
        const float r = i % 2 == 0 ? 36 : 29;
        const float cx = r * std::cos(a), cy = r * std::sin(a);
        // This is the unit vector along the leaf: the circle's tangent turned by 0.6 radians. Its
        // perpendicular (-ty, tx) gives the width. For i = 0 the centre is (36, 0) and the tips
        // are (40.5, -6.6) and (31.5, 6.6), a leaf 16 long and 4 wide.
        const float tx = -std::sin(a + 0.6f), ty = std::cos(a + 0.6f);
        c.shape({{cx - 8 * tx, cy - 8 * ty},
                 {cx - 2 * ty, cy + 2 * tx},
                 {cx + 8 * tx, cy + 8 * ty},
                 {cx + 2 * ty, cy - 2 * tx}},
                i % 3 == 0 ? light : colour);
    }
    for (int i = 0; i < 7; ++i) {
        const float a = 0.3f + i * 2 * kPi / 7;
        c.disc(33 * std::cos(a), 33 * std::sin(a), 3.4f, kRed);
    }
    c.shape({{0, 36}, {-16, 28}, {-18, 44}}, kRed);
    c.shape({{0, 36}, {16, 28}, {18, 44}}, kRed);
    c.shape({{0, 38}, {-10, 50}, {-4, 50}}, kRed);
    c.shape({{0, 38}, {10, 50}, {4, 50}}, kRed);
    c.disc(0, 36, 5, kRed);
    c.hole(0, 0, 22);
}

void ChaletShapes::lantern(ObjectCanvas &c, const Colour &colour) {
    c.ring(0, -44, 9, 5, colour);
    c.shape({{-6, 10}, {6, 10}, {6, 34}, {-6, 34}}, kCream);
    c.ellipse(0, 3, 4, 8, Colour::hex(0xffa62a));
    c.dot(0, 4, 2, Colour::hex(0xfff2a0));
    // The short bars stop 10 units from the middle, clear of the candle. The posts run from -24 to
    // 36, and the roof and base drawn next hide their ends.
    c.bars({{-21, -24, -21, 36}, {21, -24, 21, 36}, {-21, 6, -10, 6}, {10, 6, 21, 6}}, 4, colour);
    c.shape({{-26, -26}, {0, -40}, {26, -26}, {22, -21}, {-22, -21}}, colour);
    c.shape({{-26, 34}, {26, 34}, {26, 42}, {-26, 42}}, colour);
    c.shine(-10, -30, 8);
}

void ChaletShapes::cowbell(ObjectCanvas &c, const Colour &colour) {
    c.ring(0, -36, 13, 7, Colour::hex(0x7a4420));
    std::vector<Point> bell{{-15, -28}, {15, -28}, {26, 22}};
    // Angles from 0 to pi make the mouth sag: from (26, 22) through (0, 28) to (-26, 22). It thus
    // goes on from the bell's last corner and closes the outline on the left.
    const std::vector<Point> mouth = ObjectCanvas::arc(0, 22, 26, 6, 0, kPi, 10);
    bell.insert(bell.end(), mouth.begin(), mouth.end());
    // The clapper is drawn before the bell, so just the part below the mouth stays in view.
    c.disc(0, 32, 6, kIron);
    c.shape(bell, colour);
    c.stroke(-17, -14, 17, -14, 1.6f, colour.mix(Colour::hex(0x000000), 0.35f));
    for (int i = 0; i < 6; ++i) {
        const float a = i * kPi / 3;
        c.dot(4 * std::cos(a), 4 + 4 * std::sin(a), 2.6f, kCream);
    }
    c.dot(0, 4, 1.8f, Colour::hex(0xf0c020));
    c.shine(-8, -16, 12);
}

void ChaletShapes::pretzel(ObjectCanvas &c, const Colour &colour) {
    // The path passes through (0, 0) twice, which makes the crossing. It does not repeat its first
    // point, since the true given to tube closes it; the watch chain and the mouse's tail pass
    // false.
    const std::vector<Point> path{{-30, 26}, {-14, 14}, {0, 0},    {14, -10},  {28, -20},  {32, -32},  {22, -41},
                                  {8, -37},  {0, -25},  {-8, -37}, {-22, -41}, {-32, -32}, {-28, -20}, {-14, -10},
                                  {0, 0},    {14, 14},  {30, 26},  {18, 34},   {0, 36},    {-18, 34}};
    c.tube(path, 11, colour, true);
    const Colour salt = Colour::hex(0xfdfbf4);
    for (const Point &p : {Point{-22, 20}, {22, -30}, {-26, -33}, {6, 35}, {-12, -8}, {27, 22}, {-4, -29}})
        c.dot(p.x, p.y, 1.6f, salt);
}

void ChaletShapes::cheese(ObjectCanvas &c, const Colour &colour) {
    c.shape({{-44, 22}, {36, -20}, {44, -12}, {44, 26}, {-44, 30}}, colour);
    c.patch({{-40, 24}, {44, 20}, {44, 26}, {-44, 30}}, colour.mix(Colour::hex(0x000000), 0.15f));
    c.hole(10, 8, 6);
    c.hole(-18, 20, 4);
    c.hole(28, 10, 4.5f);
    c.hole(26, -4, 2.6f);
    // This centre lies just beyond the right edge at 44, so the hole bites a notch out of the
    // outline. The next one does the same to the bottom edge.
    c.hole(45, 2, 6);
    c.hole(-6, 31, 4);
    c.shine(8, -6, 10, 0.35f);
}

void ChaletShapes::snowflake(ObjectCanvas &c, const Colour &colour) {
    std::vector<ObjectCanvas::Segment> arms;
    for (int k = 0; k < 6; ++k) {
        // The first arm points straight up and the others follow at steps of 60 degrees.
        const float a = -kPi / 2 + k * kPi / 3;
        const float ux = std::cos(a), uy = std::sin(a);
        arms.push_back({0, 0, 44 * ux, 44 * uy});
        for (const auto &[at, length] : {std::pair{18.0f, 12.0f}, {31.0f, 8.0f}})
            for (const float side : {-0.7f, 0.7f}) {
                // Twigs leave the arm at 0.7 radians to either side. On the upward arm, one that
                // starts at (0, -18) ends at (7.7, -27.2). An arm with its four twigs makes 5
                // segments, so bars gets 30.
                const float b = a + side;
                arms.push_back({at * ux, at * uy, at * ux + length * std::cos(b), at * uy + length * std::sin(b)});
            }
    }
    c.bars(arms, 4.5f, colour);
    c.disc(0, 0, 8, colour);
    c.hole(0, 0, 3);
}

void ChaletShapes::ladder(ObjectCanvas &c, const Colour &colour) {
    c.bars({{-16, -46, -16, 46},
            {16, -46, 16, 46},
            {-16, -32, 16, -32},
            {-16, -14, 16, -14},
            {-16, 4, 16, 4},
            {-16, 22, 16, 22},
            {-16, 40, 16, 40}},
           5.5f, colour);
}

void ChaletShapes::pocketWatch(ObjectCanvas &c, const Colour &colour) {
    c.tube({{6, -44}, {22, -42}, {34, -34}, {42, -22}}, 2.5f, colour, false);
    c.ring(44, -17, 6, 3, colour);
    c.ring(0, -40, 9, 5, colour);
    c.shape({{-5, -34}, {5, -34}, {5, -28}, {-5, -28}}, colour);
    c.disc(0, 4, 30, colour);
    c.dot(0, 4, 24, kCream);
    for (int i = 0; i < 12; ++i) {
        const float a = i * kPi / 6;
        // The ticks run from radius 20 to 23, inside the dial's 24. The added 4 is the dial's
        // centre, which the hands share.
        c.stroke(20 * std::cos(a), 4 + 20 * std::sin(a), 23 * std::cos(a), 4 + 23 * std::sin(a), 1.2f, kIron);
    }
    c.stroke(0, 4, 0, -13, 1.8f, kIron);
    c.stroke(0, 4, 11, 9, 1.8f, kIron);
    c.dot(0, 4, 2, kIron);
    c.shine(-12, -10, 10);
}

void ChaletShapes::mushroom(ObjectCanvas &c, const Colour &colour) {
    c.shape({{-9, 0}, {9, 0}, {13, 36}, {-13, 36}}, kCream);
    // Angles from pi to two pi give the upper half: from (-38, 4) over (0, -28) to (38, 4). The
    // two points added next close the underside at y 8, low enough to hide the stem's top at 0.
    std::vector<Point> cap = ObjectCanvas::arc(0, 4, 38, 32, kPi, 2 * kPi, 24);
    cap.push_back({30, 8});
    cap.push_back({-30, 8});
    c.shape(cap, colour);
    for (const Point &p : {Point{-20, -6}, {0, -16}, {18, -8}, {-6, -2}, {28, 0}, {-30, 0}, {8, -24}})
        c.dot(p.x, p.y, 3.6f, kCream);
    c.shine(-14, -16, 12, 0.4f);
}

void ChaletShapes::pineCone(ObjectCanvas &c, const Colour &colour) {
    c.bar(0, -36, 3, -46, 4, Colour::hex(0x5a3a1c));
    c.ellipse(0, 4, 20, 38, colour.mix(Colour::hex(0x000000), 0.25f));
    for (int row = 0; row < 7; ++row) {
        const float y = -28 + row * 10;
        // The cone swells and narrows with the sine: about 7.7 in row 0, 20 in row 3 and 7.7 again
        // in row 6. Using row + 1 over 8 keeps the end rows from shrinking to nothing.
        const float half = 20 * std::sin((row + 1) * kPi / 8);
        for (int column = -1; column <= 1; ++column) {
            // Odd rows move 4 to the right and even ones 4 to the left, so scales are staggered;
            // row 3 has them at -10, 4 and 18. They are 11 high on a row step of 10, so each row
            // overlaps the tips above it.
            const float x = column * half * 0.7f + (row % 2 ? 4 : -4);
            c.shape({{x - 9, y}, {x + 9, y}, {x + 6, y + 8}, {x, y + 11}, {x - 6, y + 8}}, colour);
        }
    }
}

void ChaletShapes::gingerHeart(ObjectCanvas &c, const Colour &colour) {
    std::vector<Point> heart, icing;
    for (int i = 0; i < 48; ++i) {
        const float t = i * 2 * kPi / 48;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        // The minus turns the curve upright, as y grows downwards. In the heart, t = 0 gives the
        // notch at (0, -9.5) and t = pi the lower tip at (0, 49.9).
        const float y = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
        heart.push_back({x * 2.7f, y * 2.7f + 4});
        icing.push_back({x * 2.2f, y * 2.2f + 4});
    }
    c.ring(0, -36, 10, 5.5f, kRed);
    c.shape(heart, colour);
    const Colour white = Colour::hex(0xfffaf0);
    // Joining the points in pairs, 0 to 1 and then 2 to 3, leaves gaps that make the icing dashed.
    // The index i + 1 stays in range because 48 is even, so the count above must stay even.
    for (std::size_t i = 0; i < icing.size(); i += 2)
        c.stroke(icing[i].x, icing[i].y, icing[i + 1].x, icing[i + 1].y, 2.2f, white);
    c.bar(0, -27, 0, -16, 3, kRed);
    c.hole(0, -14, 4.5f);
    for (const Point &p : {Point{-14, 6}, {14, 6}, {0, 20}}) c.dot(p.x, p.y, 3, Colour::hex(0x3aa04a));
}

void ChaletShapes::mitten(ObjectCanvas &c, const Colour &colour) {
    std::vector<Point> outline{{-20, 40}, {-20, 14}, {-32, 6}, {-38, -6}, {-34, -14}, {-24, -6}, {-20, -22}};
    const std::vector<Point> top = ObjectCanvas::arc(0, -24, 20, 20, kPi, 2 * kPi, 12);
    outline.insert(outline.end(), top.begin(), top.end());
    outline.push_back({22, 40});
    c.shape(outline, colour);
    // The cuff is 2 units wider than the hand on each side and ends at 42, past the outline's 40,
    // so it covers the lower edge completely.
    c.shape({{-22, 26}, {24, 26}, {24, 42}, {-22, 42}}, kCream);
    for (int i = 0; i < 4; ++i) c.dot(-12 + i * 8, 34, 2, colour);
    for (int i = 0; i < 3; ++i) c.stroke(-10 + i * 10, -10, -4 + i * 10, 0, 2, kCream);
}

void ChaletShapes::acorn(ObjectCanvas &c, const Colour &colour) {
    c.ellipse(0, 12, 18, 24, colour);
    std::vector<Point> cap = ObjectCanvas::arc(0, -2, 22, 16, kPi, 2 * kPi, 16);
    cap.push_back({20, 2});
    cap.push_back({-20, 2});
    // The stem goes before the cap, whose top at -18 then covers the stem's foot at -16.
    c.bar(0, -16, 6, -28, 4, Colour::hex(0x5a3a1c));
    c.shape(cap, Colour::hex(0x7a5230));
    for (int i = -2; i <= 2; ++i) c.stroke(i * 7 - 3, -12, i * 7 + 3, 0, 1, Colour::hex(0x4a3018));
    c.shine(-7, 14, 8);
}

void ChaletShapes::candleHolder(ObjectCanvas &c, const Colour &colour) {
    c.ring(34, 22, 11, 5.5f, colour);
    c.ellipse(0, 30, 34, 9, colour);
    c.shape({{-7, -22}, {7, -22}, {7, 28}, {-7, 28}}, kCream);
    c.patch({{-7, -22}, {-2, -22}, {-3, -10}, {-6, -8}}, Colour::hex(0xffffff));
    c.ellipse(0, -31, 4, 8, Colour::hex(0xffa62a));
    c.dot(0, -29, 2, Colour::hex(0xfff2a0));
    c.shine(-14, 26, 8);
}

void ChaletShapes::log(ObjectCanvas &c, const Colour &colour) {
    c.bar(-12, -10, -22, -26, 4, colour);
    c.shape({{-44, -12}, {34, -14}, {34, 14}, {-44, 12}}, colour);
    for (int i = 0; i < 5; ++i)
        c.stroke(-40 + i * 14, -6 + (i % 2) * 8, -28 + i * 14, -4 + (i % 2) * 8, 1.2f,
                 colour.mix(Colour::hex(0x000000), 0.4f));
    c.ellipse(36, 0, 10, 14, Colour::hex(0xe0b070));
    c.stroke(36, -7, 36, 7, 1, Colour::hex(0x8a5a2a));
    c.ellipse(36, 0, 4, 6, Colour::hex(0xd09a58));
}

void ChaletShapes::fire(ObjectCanvas &c, const Colour &colour) {
    c.bar(-40, 34, 34, 28, 12, kWood);
    c.bar(-30, 26, 42, 36, 12, kWood.mix(Colour::hex(0x000000), 0.2f));
    const Colour deep = colour.mix(Colour::hex(0xc02010), 0.4f);
    // Each entry holds a flame's x, height and half width, standing on y 28. The middle one spans
    // x -22 to 22 with its tip at (2.2, -38), and its yellow core rises to 0.6 of the height, y
    // -11.6.
    for (const auto &[x, h, w] : {std::tuple{-24.0f, 46.0f, 16.0f}, {0.0f, 66.0f, 22.0f}, {22.0f, 52.0f, 17.0f}}) {
        c.shape({{x - w, 28},
                 {x - w * 0.8f, 10},
                 {x - w * 0.3f, 28 - h * 0.6f},
                 {x + w * 0.1f, 28 - h},
                 {x + w * 0.5f, 28 - h * 0.55f},
                 {x + w, 10},
                 {x + w, 28}},
                deep);
        c.patch({{x - w * 0.5f, 28}, {x - w * 0.3f, 16}, {x, 28 - h * 0.6f}, {x + w * 0.4f, 14}, {x + w * 0.5f, 28}},
                Colour::hex(0xffe070));
    }
}

void ChaletShapes::mouse(ObjectCanvas &c, const Colour &colour) {
    // The tail starts inside the body's ellipse, so the body drawn next hides its root.
    c.tube({{22, 10}, {36, 16}, {44, 6}, {40, -6}}, 3, Colour::hex(0xd8a0a0), false);
    c.ellipse(0, 6, 26, 16, colour);
    c.disc(-20, -8, 9, colour);
    c.dot(-20, -8, 5, Colour::hex(0xe8b0b0));
    // The head comes after the ear and overlaps its lower part.
    c.ellipse(-28, 6, 12, 10, colour);
    c.dot(-36, 6, 2.4f, Colour::hex(0x30202a));
    c.dot(-28, 2, 2, Colour::hex(0x101010));
}
