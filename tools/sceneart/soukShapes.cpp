/*
 * Draws each object as a short list of canvas calls in local units around the origin, with y
 * growing downwards and the parts shown within about 50 units of it. The calls build up in layers:
 * parts listed later lie over earlier ones, so handles, legs and joints usually come before the
 * body that covers their ends, and holes come after the fills they pierce. The colour passed in
 * paints the main parts, while details use fixed colours or a darker mix of it. The methods keep
 * no state and do not call each other.
 */
#include "soukShapes.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265f;

const Colour kGold = Colour::hex(0xe0b040);
const Colour kCream = Colour::hex(0xf6ead0);
const Colour kWood = Colour::hex(0x8a5a2c);
const Colour kDark = Colour::hex(0x3a2414);

// Returns twice as many corners as points, alternating between the outer and inner radius,
// starting with a tip straight up. With 4 points the corners are 45 degrees apart.
std::vector<Point> starPoints(int points, float outer, float inner) {
    std::vector<Point> list;
    for (int i = 0; i < 2 * points; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float a = -kPi / 2 + i * kPi / points;
        list.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return list;
}

}  // namespace

void SoukShapes::lantern(ObjectCanvas &c, const Colour &colour) {
    c.ring(0, -45, 7, 3.5f, colour);
    c.shape({{0, -40}, {8, -32}, {18, -22}, {22, -12}, {-22, -12}, {-18, -22}, {-8, -32}}, colour);
    c.shape({{-22, -12}, {22, -12}, {26, 18}, {14, 34}, {-14, 34}, {-26, 18}}, colour);
    c.shape({{-10, 34}, {10, 34}, {0, 46}}, colour);
    // Holes sit where row plus column is even, which gives rows of 3, 2 and 3 at y = -4, 6 and 16.
    // Testing for 0 also works for the negative columns, where an odd sum leaves -1.
    for (int row = 0; row < 3; ++row)
        for (int column = -2; column <= 2; ++column)
            if ((row + column) % 2 == 0) c.hole(column * 8.5f, -4 + row * 10, 2.4f);
    // The star is centred on the origin and overlaps the middle hole of the top row at (0, -4), so
    // the two join into one opening.
    c.holeShape(starPoints(4, 6, 2.5f));
    c.hole(-6, -22, 2);
    c.hole(6, -22, 2);
    c.shine(-12, -20, 10);
}

void SoukShapes::coin(ObjectCanvas &c, const Colour &colour) {
    c.disc(0, 0, 34, colour);
    c.holeShape({{-8, -8}, {8, -8}, {8, 8}, {-8, 8}});
    const Colour line = colour.mix(Colour::hex(0x000000), 0.35f);
    // Ticks every 15 degrees run from radius 26 to 29, which leaves 5 units of plain rim inside
    // the disc's 34.
    for (int i = 0; i < 24; ++i) {
        const float a = i * kPi / 12;
        c.stroke(26 * std::cos(a), 26 * std::sin(a), 29 * std::cos(a), 29 * std::sin(a), 1.2f, line);
    }
    for (const Point &p : {Point{0, -18}, {18, 0}, {0, 18}, {-18, 0}}) c.dot(p.x, p.y, 3, line);
    c.shine(-14, -14, 12);
}

void SoukShapes::comb(ObjectCanvas &c, const Colour &colour) {
    // The arc forms the curved back from (-44, -2) over (0, -18) to (44, -2), and the two points
    // after it close the comb at y = 28.
    std::vector<Point> outline = ObjectCanvas::arc(0, -2, 44, 16, kPi, 2 * kPi, 18);
    outline.push_back({44, 28});
    outline.push_back({-44, 28});
    c.shape(outline, colour);
    // Eleven slots 4 wide at a spacing of 7.6 leave teeth 3.6 wide. They run to y = 32, beyond the
    // edge at 28, so that the teeth are open at the bottom.
    for (int i = -5; i <= 5; ++i) c.cut(i * 7.6f, 5, i * 7.6f, 32, 4);
    c.stroke(-36, -4, 36, -4, 1.2f, colour.mix(Colour::hex(0x000000), 0.3f));
    c.shine(-14, -10, 10);
}

void SoukShapes::amphora(ObjectCanvas &c, const Colour &colour) {
    // The handles come first so that the body covers their inner halves and they seem to grow out
    // of it.
    c.ring(-21, -18, 12, 6.5f, colour);
    c.ring(21, -18, 12, 6.5f, colour);
    // The points go down the right side and back up the left, each with a mirrored partner, so a
    // change on one side needs the same on the other.
    c.shape({{-9, -42},
             {9, -42},
             {8, -30},
             {20, -20},
             {26, 0},
             {20, 22},
             {9, 36},
             {12, 44},
             {-12, 44},
             {-9, 36},
             {-20, 22},
             {-26, 0},
             {-20, -20},
             {-8, -30}},
            colour);
    c.stroke(-24, 2, 24, 2, 2.4f, kCream);
    for (int i = -3; i <= 3; ++i) c.dot(i * 6, 10, 1.8f, kDark);
    c.shine(-10, -10, 12);
}

void SoukShapes::hourglass(ObjectCanvas &c, const Colour &colour) {
    const Colour glass = Colour::hex(0xd8eef0);
    // The glass narrows to 6 units between y = -2 and 2. Below, the sand is a heap with its tip
    // up, and above, a funnel with its tip down.
    c.shape({{-17, -38}, {17, -38}, {3, -2}, {3, 2}, {17, 38}, {-17, 38}, {-3, 2}, {-3, -2}}, glass);
    c.patch({{-12, 34}, {12, 34}, {0, 20}}, Colour::hex(0xe0b060));
    c.patch({{-6, -24}, {6, -24}, {0, -12}}, Colour::hex(0xe0b060));
    c.bars({{-23, -40, -23, 40}, {23, -40, 23, 40}}, 4, colour);
    // The caps come after the posts and cover their ends at y = -40 and 40.
    c.shape({{-28, -47}, {28, -47}, {28, -39}, {-28, -39}}, colour);
    c.shape({{-28, 39}, {28, 39}, {28, 47}, {-28, 47}}, colour);
}

void SoukShapes::crescent(ObjectCanvas &c, const Colour &colour) {
    c.ring(-8, -40, 5, 2.5f, colour);
    c.disc(0, 2, 36, colour);
    // The bite is centred 18 units up and right of the disc and reaches past its edge, so the
    // remaining moon is open there and thickest, about 24 units, at the lower left. The dots lie
    // outside the bite's radius of 30.
    c.hole(15, -8, 30);
    for (const Point &p : {Point{-22, 10}, {-16, 26}, {-26, -8}}) c.dot(p.x, p.y, 2.2f, Colour::hex(0xfff4c0));
    c.shine(-24, -4, 10);
}

void SoukShapes::fan(ObjectCanvas &c, const Colour &colour) {
    std::vector<Point> silk = ObjectCanvas::arc(0, 34, 20, 20, -2.6f, -0.54f, 12);
    // The outer edge runs back from -0.54 to -2.6, against the direction of the inner arc, so the
    // outline closes without crossing itself. Radii of 50 and 46 in turn make the scallops. The
    // 2.06 here and below is the difference of the two angles and must change with them.
    for (int i = 0; i <= 24; ++i) {
        const float a = -0.54f - i * (2.06f / 24);
        const float r = i % 2 == 0 ? 50 : 46;
        silk.push_back({r * std::cos(a), 34 + r * std::sin(a)});
    }
    c.shape(silk, colour);
    for (int i = 0; i <= 8; ++i) {
        const float a = -2.6f + i * (2.06f / 8);
        c.stroke(20 * std::cos(a), 34 + 20 * std::sin(a), 46 * std::cos(a), 34 + 46 * std::sin(a), 1.2f,
                 colour.mix(Colour::hex(0x000000), 0.35f));
        if (i > 0 && i < 8) {
            // Half a rib's step back, so the hole falls midway between this rib and the one before
            // it. The first rib has none before it and is left out.
            const float b = a - 2.06f / 16;
            c.hole(36 * std::cos(b), 34 + 36 * std::sin(b), 2.4f);
        }
    }
    // The handle starts at (0, 34), the centre of all the arcs and ribs, and the ring drawn over
    // it serves as the pivot.
    c.bar(0, 34, -6, 46, 5, kWood);
    c.ring(0, 34, 6, 2.5f, kGold);
}

void SoukShapes::bangle(ObjectCanvas &c, const Colour &colour) {
    c.ring(0, 0, 36, 27, colour);
    // Twelve stones 30 degrees apart, red and green in turn, at radius 31.5, midway between the
    // ring's edges at 27 and 36.
    for (int i = 0; i < 12; ++i) {
        const float a = i * kPi / 6;
        c.dot(31.5f * std::cos(a), 31.5f * std::sin(a), 2.2f, i % 2 ? Colour::hex(0x2a8a6a) : Colour::hex(0xc02030));
    }
    c.shine(-22, -22, 10);
}

void SoukShapes::slipper(ObjectCanvas &c, const Colour &colour) {
    c.shape({{-44, 4}, {-40, -8}, {-20, -12}, {6, -12}, {30, -4}, {48, 6}, {36, 14}, {-10, 16}, {-40, 16}}, colour);
    c.patch({{-38, -6}, {-20, -10}, {-2, -10}, {-8, -2}, {-34, 0}}, Colour::hex(0x4a2a10));
    c.stroke(-44, 14, 40, 12, 2.4f, Colour::hex(0x7a4a20));
    for (int i = 0; i < 4; ++i) c.dot(10 + i * 7, -2 + i * 2, 1.8f, Colour::hex(0xc02030));
    c.shine(18, -4, 10);
}

void SoukShapes::camel(ObjectCanvas &c, const Colour &colour) {
    // Four legs and the tail in one call, drawn before the body, whose ellipse reaches down to y =
    // 11 and overlaps the legs' tops at y = 6.
    c.bars({{-16, 6, -19, 40}, {-7, 6, -5, 40}, {12, 6, 10, 40}, {21, 6, 24, 40}, {-26, 0, -34, 16}}, 5, colour);
    c.bar(22, -4, 32, -26, 8, colour);
    c.ellipse(0, -2, 26, 13, colour);
    c.ellipse(-3, -14, 13, 10, colour);
    c.ellipse(37, -28, 11, 6, colour);
    c.patch({{-12, -6}, {10, -6}, {8, 6}, {-10, 6}}, Colour::hex(0xb02a2a));
    c.dot(40, -30, 1.5f, kDark);
}

void SoukShapes::shell(ObjectCanvas &c, const Colour &colour) {
    std::vector<Point> outline{{-8, 32}, {-18, 34}, {-16, 26}};
    // The fan stops 0.25 radians short of level on both sides to leave room for the hinge corners,
    // and alternates radii 40 and 36 for a scalloped rim.
    for (int i = 0; i <= 20; ++i) {
        const float a = kPi + 0.25f + i * (kPi - 0.5f) / 20;
        const float r = i % 2 == 0 ? 40 : 36;
        outline.push_back({r * std::cos(a), 26 + r * std::sin(a)});
    }
    outline.push_back({16, 26});
    outline.push_back({18, 34});
    outline.push_back({8, 32});
    c.shape(outline, colour);
    // The ribs spread over a slightly narrower angle than the rim and end at radius 34, inside its
    // lowest dips at 36.
    for (int i = 0; i <= 10; ++i) {
        const float a = kPi + 0.35f + i * (kPi - 0.7f) / 10;
        c.stroke(0, 28, 34 * std::cos(a), 26 + 34 * std::sin(a), 1.4f, colour.mix(Colour::hex(0x000000), 0.25f));
    }
    c.shine(-10, -2, 12);
}

void SoukShapes::drum(ObjectCanvas &c, const Colour &colour) {
    c.shape({{-24, -32}, {24, -32}, {20, -14}, {9, 8}, {16, 40}, {-16, 40}, {-9, 8}, {-20, -14}}, colour);
    // The skin is an ellipse centred on the body's flat top edge, so half of it rises above the
    // edge and half lies over the front.
    c.ellipse(0, -32, 24, 7, kCream);
    for (int i = -2; i <= 2; ++i) c.shape({{i * 8.0f - 3, -12}, {i * 8.0f + 3, -12}, {i * 8.0f, -4}}, kGold);
    c.stroke(-14, 24, 14, 24, 2, kGold);
    c.shine(-12, -18, 8);
}

void SoukShapes::tileStar(ObjectCanvas &c, const Colour &colour) {
    c.shape(starPoints(8, 44, 30), colour);
    c.shape(starPoints(8, 28, 19), Colour::hex(0xf2ead6));
    // Cut last, because it has to go through both stars. All three start with a tip upwards, so
    // their points line up.
    c.holeShape(starPoints(8, 12, 7));
}

void SoukShapes::pomegranate(ObjectCanvas &c, const Colour &colour) {
    c.bar(10, -34, 26, -44, 3, Colour::hex(0x4a6a2a));
    c.shape({{26, -44}, {44, -40}, {30, -34}}, Colour::hex(0x5a8a3a));
    c.shape({{-10, -30}, {-7, -42}, {-3, -34}, {0, -44}, {3, -34}, {7, -42}, {10, -30}}, colour);
    c.disc(0, 2, 32, colour);
    c.shine(-12, -10, 14);
}

void SoukShapes::tassel(ObjectCanvas &c, const Colour &colour) {
    c.ring(0, -38, 9, 5, colour);
    std::vector<ObjectCanvas::Segment> threads;
    // Eleven threads widen from 1.6 apart at the top to 3.4 at the bottom, or from 8 to 17 units
    // on each side. The knot and gold band drawn afterwards hide their upper ends.
    for (int i = -5; i <= 5; ++i) threads.push_back({i * 1.6f, -14, i * 3.4f, 44});
    c.bars(threads, 2.6f, colour);
    c.disc(0, -20, 9, colour);
    c.shape({{-10, -12}, {10, -12}, {10, -6}, {-10, -6}}, kGold);
}

void SoukShapes::chestKey(ObjectCanvas &c, const Colour &colour) {
    c.bar(-20, 0, 44, 0, 8, colour);
    c.shape({{30, 3}, {36, 3}, {36, 18}, {30, 18}}, colour);
    c.shape({{38, 3}, {44, 3}, {44, 12}, {38, 12}}, colour);
    for (const Point &p : {Point{-26, -11}, {-26, 11}, {-37, 0}}) c.disc(p.x, p.y, 11, colour);
    // Fills the middle of the three lobes. It reaches into the circles of the holes, so it has to
    // be drawn before them or it would partly close them.
    c.disc(-24, 0, 9, colour);
    c.hole(-26, -11, 4.5f);
    c.hole(-26, 11, 4.5f);
    c.hole(-37, 0, 4.5f);
    c.shine(-30, -16, 8);
}

void SoukShapes::openChest(ObjectCanvas &c, const Colour &colour) {
    c.shape({{-44, -6}, {44, -6}, {40, -46}, {-40, -46}}, colour);
    c.patch({{-36, -12}, {36, -12}, {33, -40}, {-33, -40}}, colour.mix(Colour::hex(0x000000), 0.45f));
    // The coins lie at three heights, y = -4, -7 and -10. The lowest reach down to y = 1, and the
    // front, drawn later from y = -2, cuts them off so they seem to lie inside.
    for (int i = 0; i < 9; ++i) c.disc(-30 + i * 7.5f, -4 - (i % 3) * 3, 5, kGold);
    c.disc(-10, -12, 6, Colour::hex(0x3ab0d0));
    c.disc(14, -10, 5, Colour::hex(0xd03a4a));
    // The same outline and gold bands as the closed chest in SoukBackground, so the two pictures
    // match when one is laid over the other.
    c.shape({{-46, -2}, {46, -2}, {46, 40}, {-46, 40}}, colour);
    c.bars({{-46, 8, 46, 8}, {-46, 30, 46, 30}}, 3, kGold);
    c.shape({{-7, 10}, {7, 10}, {7, 24}, {-7, 24}}, kGold);
    c.shine(-24, -30, 10, 0.35f);
}

void SoukShapes::gecko(ObjectCanvas &c, const Colour &colour) {
    c.tube({{-14, 2}, {-28, 6}, {-38, 0}, {-44, -8}}, 4, colour, false);
    // Both legs of a pair start from one point on the body's middle line, and the body drawn next
    // covers the joint.
    c.bars({{-8, 0, -16, -12}, {-8, 0, -16, 12}, {12, 0, 20, -12}, {12, 0, 20, 12}}, 3.5f, colour);
    c.ellipse(2, 0, 16, 6, colour);
    c.ellipse(24, 0, 8, 6, colour);
    for (const Point &p : {Point{-2, -2}, {6, 2}, {-8, 1}}) c.dot(p.x, p.y, 1.4f, Colour::hex(0xf0e060));
    c.dot(28, -3, 1.5f, kDark);
}
