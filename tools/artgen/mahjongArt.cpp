/*
 * Draws a mahjong set as images: the blank tile with its thickness, its shadow, two overlays and
 * the faces. faceNames() lists the names, and face() picks a painter by the name's prefix and
 * hands it the digit or word that follows, so the two have to change together. Each face painter
 * starts from card(), paints from back to front and returns the image by value. The bamboo and
 * circle faces place their symbols with layout() and at(); the others use fixed pixel positions.
 */
#include "mahjongArt.h"

#include "shapePainter.h"
#include "textPainter.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr float kPi = 3.14159265f;
const Colour kIvory = Colour::hex(0xfbf4e2);
const Colour kIvoryEdge = Colour::hex(0xe6dcc0);
const Colour kJade = Colour::hex(0x2f8a4c);
const Colour kJadeDark = Colour::hex(0x1d5c33);
const Colour kCrimson = Colour::hex(0xc0282c);
const Colour kNavy = Colour::hex(0x1f3a78);
const Colour kGold = Colour::hex(0xe0a526);

// Only the card, at() and the centring in word() follow these sizes. Literal positions such as the
// centre {26, 34} do not, so a new face size means going through the painters too.
constexpr int kFaceW = MahjongArt::kFaceWidth;
constexpr int kFaceH = MahjongArt::kFaceHeight;

// The face's ivory card with rounded corners: opaque where the tile can be clicked.
RgbaImage card() {
    RgbaImage face(kFaceW, kFaceH);
    ShapePainter(face).fillRoundedRect({0, 0, float(kFaceW), float(kFaceH)}, 5,
                                       verticalGradient(Colour::hex(0xfffcf2), kIvory, 0, float(kFaceH)));
    return face;
}

// The places of n symbols in a face, as fractions of its width and height.
std::vector<Point> layout(int n) {
    // The order of the points matters as well as their places, since bamboo() and circle() choose
    // colours by index.
    switch (n) {
        case 1:
            return {{0.5f, 0.5f}};
        case 2:
            return {{0.5f, 0.28f}, {0.5f, 0.72f}};
        case 3:
            return {{0.25f, 0.22f}, {0.5f, 0.5f}, {0.75f, 0.78f}};
        case 4:
            return {{0.3f, 0.28f}, {0.7f, 0.28f}, {0.3f, 0.72f}, {0.7f, 0.72f}};
        case 5:
            return {{0.28f, 0.24f}, {0.72f, 0.24f}, {0.5f, 0.5f}, {0.28f, 0.76f}, {0.72f, 0.76f}};
        case 6:
            return {{0.3f, 0.2f}, {0.7f, 0.2f}, {0.3f, 0.5f}, {0.7f, 0.5f}, {0.3f, 0.8f}, {0.7f, 0.8f}};
        case 7:
            return {{0.22f, 0.16f}, {0.5f, 0.24f}, {0.78f, 0.32f}, {0.3f, 0.6f},
                    {0.7f, 0.6f},   {0.3f, 0.84f}, {0.7f, 0.84f}};
        case 8:
            return {{0.3f, 0.14f}, {0.7f, 0.14f}, {0.3f, 0.38f}, {0.7f, 0.38f},
                    {0.3f, 0.62f}, {0.7f, 0.62f}, {0.3f, 0.86f}, {0.7f, 0.86f}};
        // Nine symbols in three rows of three. Any count outside 1 to 8 ends up here too.
        default:
            return {{0.2f, 0.2f}, {0.5f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.5f}, {0.5f, 0.5f},
                    {0.8f, 0.5f}, {0.2f, 0.8f}, {0.5f, 0.8f}, {0.8f, 0.8f}};
    }
}

// Turns a fraction into pixels, so {0.5, 0.5} is the middle of the face.
Point at(Point p) { return {p.x * kFaceW, p.y * kFaceH}; }

// The point is the centre of the stick: with height 20 at y 34 it reaches from 24 to 44. The joint
// and the light streak are painted after the body, or it would hide them.
void bambooStick(ShapePainter &paint, Point c, float height, const Colour &colour) {
    const Box box{c.x - 3.2f, c.y - height / 2, 6.4f, height};
    paint.fillRoundedRect(box, 3,
                          verticalGradient(colour.mix(Colour::hex(0xffffff), 0.25f), colour, box.y, box.y + box.h));
    paint.line({c.x - 3, c.y}, {c.x + 3, c.y}, 1.4f, solid(kJadeDark));
    paint.line({c.x - 0.8f, box.y + 2}, {c.x - 0.8f, box.y + box.h - 2}, 1.0f,
               solid(colour.mix(Colour::hex(0xffffff), 0.5f)));
}

RgbaImage bamboo(int n) {
    RgbaImage face = card();
    ShapePainter paint(face);
    // One does not use layout(). Three sticks of height 15 stand 16 apart, at 10.5 to 25.5, 26.5
    // to 41.5 and 42.5 to 57.5, so they read as one stalk with a gap of one pixel at each joint.
    if (n == 1) {
        // One tall stalk with two leaves.
        for (float y : {18.0f, 34.0f, 50.0f}) bambooStick(paint, {26, y}, 15, kJade);
        paint.fillPolygon({{28, 26}, {44, 16}, {38, 28}}, solid(kJade.mix(Colour::hex(0xa0d060), 0.4f)));
        paint.fillPolygon({{24, 42}, {8, 34}, {14, 46}}, solid(kJade.mix(Colour::hex(0xa0d060), 0.4f)));
        return face;
    }
    // Above six the rows of layout() move closer together, with steps down to 0.24 of the height,
    // so the sticks have to be shorter.
    const float height = n > 6 ? 15 : 20;
    int i = 0;
    // The index advances only for five and nine, because the test before it cuts the expression
    // short for other counts. Red falls on every fourth stick from the first: 0 and 4 of five, the
    // upper left and lower right, and 0, 4 and 8 of nine, the diagonal.
    for (Point p : layout(n)) bambooStick(paint, at(p), height, (n == 5 || n == 9) && i++ % 4 == 0 ? kCrimson : kJade);
    return face;
}

// Discs from large to small, each covering the middle of the one before, which leaves rings. A
// radius of 10 gives edges at 10, 7.2, 5 and 2, so the order can't change.
void coin(ShapePainter &paint, Point c, float r, const Colour &ring) {
    paint.fillCircle(c, r, solid(ring));
    paint.fillCircle(c, r * 0.72f, solid(kIvory));
    paint.fillCircle(c, r * 0.5f, solid(ring.mix(Colour::hex(0xffffff), 0.15f)));
    paint.fillCircle(c, r * 0.2f, solid(kIvory));
}

RgbaImage circle(int n) {
    RgbaImage face = card();
    ShapePainter paint(face);
    // The radius shrinks as the count grows, so that neighbouring coins keep apart.
    const float r = n == 1 ? 19 : n <= 4 ? 11 : n <= 6 ? 9 : 7.5f;
    const Colour colours[] = {kNavy, kJade, kCrimson};
    int i = 0;
    // The count shifts the first colour: a single coin is jade (index 1), while three coins run
    // navy, jade, crimson.
    for (Point p : layout(n)) coin(paint, at(p), r, colours[(i++ + n) % 3]);
    return face;
}

// A text centred on the face, its baseline at y.
void word(RgbaImage &face, const std::string &font, int size, const std::u16string &text, float y,
          const Colour &colour) {
    const TextPainter painter(font, size, text);
    painter.drawCentred(face, kFaceW / 2.0f, y, solid(colour));
}

RgbaImage numberFace(const ArtFonts &fonts, int n) {
    RgbaImage face = card();
    // Adds n to the character zero, which gives a numeral only for 0 to 9.
    word(face, fonts.bold, 34, std::u16string(1, char16_t(u'0' + n)), 38, kNavy);
    ShapePainter paint(face);
    // A red seal below the numeral.
    paint.fillRoundedRect({14, 45, 24, 16}, 3, solid(kCrimson));
    paint.line({19, 53}, {33, 53}, 2.2f, solid(kIvory));
    paint.line({26, 48}, {26, 58}, 2.2f, solid(kIvory));
    return face;
}

RgbaImage windFace(const ArtFonts &fonts, char16_t letter) {
    RgbaImage face = card();
    ShapePainter paint(face);
    // A compass rose behind the letter, pointing the wind's way.
    const float angle = letter == u'N' ? -kPi / 2 : letter == u'E' ? 0 : letter == u'S' ? kPi / 2 : kPi;
    // Image y grows downwards, so north is minus a quarter turn: its tip lies at {26, 12}, 22
    // above this centre. A letter other than N, E or S points west.
    const Point c{26, 34};
    const Point tip{c.x + std::cos(angle) * 22, c.y + std::sin(angle) * 22};
    // The two rear corners lie 8 from the centre, 2.5 radians (about 143 degrees) to either side
    // of the tip's direction, which makes a slim arrowhead. For north they are near {30.8, 40.4}
    // and {21.2, 40.4}.
    const Point left{c.x + std::cos(angle + 2.5f) * 8, c.y + std::sin(angle + 2.5f) * 8};
    const Point right{c.x + std::cos(angle - 2.5f) * 8, c.y + std::sin(angle - 2.5f) * 8};
    paint.fillCircle(c, 20, solid(Colour::hex(0xdfe8f4)));
    paint.fillPolygon({tip, left, right}, solid(kGold));
    // Comes last so that the letter lies over the disc and the arrow.
    word(face, fonts.bold, 30, std::u16string(1, letter), 45, kNavy);
    return face;
}

RgbaImage dragonFace(const std::string &kind) {
    RgbaImage face = card();
    ShapePainter paint(face);
    if (kind == "red") {
        paint.fillCircle({26, 34}, 18, solid(kCrimson));
        // The diamond covers the middle of the disc, and the small disc after it covers the middle
        // of the diamond.
        paint.fillPolygon({{26, 18}, {34, 34}, {26, 50}, {18, 34}}, solid(kGold));
        paint.fillCircle({26, 34}, 4, solid(kCrimson));
    } else if (kind == "green") {
        paint.fillPolygon({{26, 12}, {44, 34}, {26, 56}, {8, 34}}, solid(kJade));
        paint.fillPolygon({{26, 22}, {36, 34}, {26, 46}, {16, 34}}, solid(Colour::hex(0xbfe6a8)));
    } else {
        // Reached for any kind but red and green, not just white. The inner frame is set in by 7
        // on all four sides, so 34 by 44 becomes 20 by 30.
        paint.strokeRoundedRect({9, 12, 34, 44}, 4, 4, solid(kNavy));
        paint.strokeRoundedRect({16, 19, 20, 30}, 2, 2, solid(kNavy.mix(Colour::hex(0xffffff), 0.4f)));
    }
    return face;
}

// Paints a single character at the upper left, so n has to be from 0 to 9. Flowers and seasons
// call it last, which puts it above the picture.
void corner(RgbaImage &face, const ArtFonts &fonts, int n, const Colour &colour) {
    const TextPainter painter(fonts.bold, 12, std::u16string(1, char16_t(u'0' + n)));
    painter.draw(face, 5, 15, solid(colour));
}

RgbaImage flowerFace(const ArtFonts &fonts, int n) {
    static const Colour petals[] = {Colour::hex(0xf07aa0), Colour::hex(0x9a62c8), Colour::hex(0xf2b53a),
                                    Colour::hex(0x5a9ee0)};
    RgbaImage face = card();
    ShapePainter paint(face);
    // Lower than the {26, 34} of other faces, which leaves the corner to the digit: petals at
    // distance 10 with radius 8 reach up to y 20, and the digit is placed at y 15.
    const Point c{27, 38};
    // The stem goes first, so that the petals cover its upper end.
    paint.line({c.x, c.y + 8}, {c.x - 4, 62}, 2.4f, solid(kJade));
    paint.fillPolygon({{c.x - 3, 56}, {c.x - 14, 50}, {c.x - 6, 60}}, solid(kJade));
    // Flower 1 takes the first colour. n has to be at least 1, as 0 would give index -1.
    const Colour colour = petals[(n - 1) % 4];
    for (int k = 0; k < 5; ++k) {
        // A fifth of a turn between petals, the first one straight up at {27, 28}.
        const float a = k * 2 * kPi / 5 - kPi / 2;
        paint.fillCircle({c.x + std::cos(a) * 10, c.y + std::sin(a) * 10}, 8, solid(colour));
    }
    paint.fillCircle(c, 5.5f, solid(kGold));
    corner(face, fonts, n, kCrimson);
    return face;
}

RgbaImage seasonFace(const ArtFonts &fonts, int n) {
    RgbaImage face = card();
    ShapePainter paint(face);
    const Point c{27, 38};
    if (n == 1) {  // spring: a sprout
        paint.line({c.x, 60}, {c.x, 32}, 2.6f, solid(kJade));
        paint.fillPolygon({{c.x, 40}, {c.x - 16, 30}, {c.x - 4, 26}}, solid(Colour::hex(0x7cc45a)));
        paint.fillPolygon({{c.x, 34}, {c.x + 16, 22}, {c.x + 5, 18}}, solid(Colour::hex(0x7cc45a)));
    } else if (n == 2) {  // summer: the sun
        for (int k = 0; k < 12; ++k) {
            // Twelve rays, 30 degrees apart. They start at 12, two pixels outside the disc of
            // radius 10, so they stand clear of it.
            const float a = k * kPi / 6;
            paint.line({c.x + std::cos(a) * 12, c.y + std::sin(a) * 12},
                       {c.x + std::cos(a) * 20, c.y + std::sin(a) * 20}, 2.2f, solid(Colour::hex(0xf09a20)));
        }
        paint.fillCircle(c, 10, solid(Colour::hex(0xf6c22c)));
    } else if (n == 3) {  // autumn: a falling leaf
        paint.fillPolygon({{c.x, 18}, {c.x + 16, 34}, {c.x + 8, 56}, {c.x - 8, 56}, {c.x - 16, 34}},
                          solid(Colour::hex(0xd9661e)));
        // Runs from inside the leaf to 6 pixels below its lower edge at 56, so one line makes both
        // the vein and the stalk.
        paint.line({c.x, 22}, {c.x, 62}, 1.8f, solid(Colour::hex(0x7a3410)));
    } else {  // winter: a snowflake
        for (int k = 0; k < 6; ++k) {
            // Six arms of length 18, 60 degrees apart. Each carries two twigs of length 6 that
            // leave it at distance 11, 0.8 radians (about 46 degrees) to either side.
            const float a = k * kPi / 3;
            const Point end{c.x + std::cos(a) * 18, c.y + std::sin(a) * 18};
            paint.line(c, end, 2.4f, solid(Colour::hex(0x3a86c8)));
            const Point mid{c.x + std::cos(a) * 11, c.y + std::sin(a) * 11};
            paint.line(mid, {mid.x + std::cos(a + 0.8f) * 6, mid.y + std::sin(a + 0.8f) * 6}, 1.8f,
                       solid(Colour::hex(0x3a86c8)));
            paint.line(mid, {mid.x + std::cos(a - 0.8f) * 6, mid.y + std::sin(a - 0.8f) * 6}, 1.8f,
                       solid(Colour::hex(0x3a86c8)));
        }
    }
    corner(face, fonts, n, kNavy);
    return face;
}

}  // namespace

RgbaImage MahjongArt::body() {
    // Wider and higher than the top by the thickness, because the sides show to the right and
    // below. The copies run from the largest offset down, each leaving only a thin rim of the one
    // before. With a thickness of 6, offsets 6 to 4 would be jade and 3 to 1 ivory.
    RgbaImage tile(kTopWidth + kThickness, kTopHeight + kThickness);
    ShapePainter paint(tile);
    // The sides first, a shifted copy of the top in darker ivory and jade, then the top.
    for (int d = kThickness; d > 0; --d)
        paint.fillRoundedRect({float(d), float(d), float(kTopWidth), float(kTopHeight)}, 7,
                              solid(d > kThickness / 2 ? kJadeDark : kIvoryEdge.mix(Colour::hex(0x9a8a66), 0.3f)));
    // The top sits at the image's origin, where shade() and highlight() expect it.
    paint.fillRoundedRect({0, 0, float(kTopWidth), float(kTopHeight)}, 7,
                          verticalGradient(Colour::hex(0xfffaf0), kIvoryEdge, 0, float(kTopHeight)));
    paint.strokeRoundedRect({0, 0, float(kTopWidth), float(kTopHeight)}, 7, 1.2f, solid(Colour::hex(0xb8a880)));
    return tile;
}

RgbaImage MahjongArt::shadow() {
    // The extra 8 pixels make room for the soft edge. If top and thickness came to 70, the image
    // would be 78 wide and the box would run from 6 to 74, leaving 4 on the right, the same as the
    // softness.
    RgbaImage tile(kTopWidth + kThickness + 8, kTopHeight + kThickness + 8);
    ShapePainter(tile).softRoundedRect({6, 6, float(kTopWidth + kThickness - 2), float(kTopHeight + kThickness - 2)}, 8,
                                       4, Colour::hex(0x000000, 0.45f));
    return tile;
}

RgbaImage MahjongArt::shade() {
    // Has the size and corner radius of the top in body(), without the thickness, so at the same
    // origin it covers the top exactly and leaves the sides alone. A change to the radius there
    // has to be made here and in highlight().
    RgbaImage tile(kTopWidth, kTopHeight);
    ShapePainter(tile).fillRoundedRect({0, 0, float(kTopWidth), float(kTopHeight)}, 7,
                                       solid(Colour::hex(0x2a2018, 0.38f)));
    return tile;
}

RgbaImage MahjongArt::highlight() {
    RgbaImage tile(kTopWidth, kTopHeight);
    ShapePainter paint(tile);
    // The fill is mostly transparent so the face shows through, and the solid gold frame goes over
    // it.
    paint.fillRoundedRect({0, 0, float(kTopWidth), float(kTopHeight)}, 7, solid(Colour::hex(0xfff0a0, 0.28f)));
    paint.strokeRoundedRect({0, 0, float(kTopWidth), float(kTopHeight)}, 7, 3.0f, solid(kGold));
    return tile;
}

// Builds 42 names: 27 in the suits, 4 winds, 3 dragons, 4 flowers and 4 seasons. Each prefix needs
// its branch in face(), which throws for one it doesn't know.
std::vector<std::string> MahjongArt::faceNames() {
    std::vector<std::string> names;
    for (const char *suit : {"bamboo", "circle", "number"})
        for (int n = 1; n <= 9; ++n) names.push_back(std::string("mj_") + suit + std::to_string(n));
    for (const char *wind : {"e", "s", "w", "n"}) names.push_back(std::string("mj_wind_") + wind);
    for (const char *dragon : {"red", "green", "white"}) names.push_back(std::string("mj_dragon_") + dragon);
    for (int n = 1; n <= 4; ++n) names.push_back("mj_flower" + std::to_string(n));
    for (int n = 1; n <= 4; ++n) names.push_back("mj_season" + std::to_string(n));
    return names;
}

RgbaImage MahjongArt::face(const std::string &name) const {
    // Reads one character just after the prefix: in mj_circle7 that is name[9], giving 7. The
    // prefixes used with it are 9 characters long, and a number of two digits would lose its
    // second.
    const auto digit = [&](size_t prefix) { return name[prefix] - '0'; };
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // without scanning the rest of the name.
    if (name.rfind("mj_bamboo", 0) == 0) return bamboo(digit(9));
    if (name.rfind("mj_circle", 0) == 0) return circle(digit(9));
    if (name.rfind("mj_number", 0) == 0) return numberFace(fonts_, digit(9));
    // The names hold a small letter, but windFace() compares with capitals and paints the letter
    // it is given.
    if (name.rfind("mj_wind_", 0) == 0) return windFace(fonts_, char16_t(std::toupper(name[8])));
    if (name.rfind("mj_dragon_", 0) == 0) return dragonFace(name.substr(10));
    if (name.rfind("mj_flower", 0) == 0) return flowerFace(fonts_, digit(9));
    if (name.rfind("mj_season", 0) == 0) return seasonFace(fonts_, digit(9));
    throw std::runtime_error("no mahjong face " + name);
}
