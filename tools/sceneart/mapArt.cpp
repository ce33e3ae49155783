/*
 * Paints the adventure map and the parts of its screen from plain shapes and colours, with no
 * picture files of its own; only the scene buttons take in a finished picture. The small helpers
 * each draw one landmark at a given point and are shared between the large map and the location
 * icons. Each picture is built back to front on one image, so the order of the painter's calls
 * decides what covers what. The button looks differ in colour, glow and a shift of two pixels,
 * while the image size stays the same for every look.
 */
#include "mapArt.h"

#include "effectStrips.h"
#include "lcg.h"
#include "objectCanvas.h"
#include "painterlyFinish.h"

#include <algorithm>
#include <cmath>

namespace {

// The landmarks in world() stand at fixed pixel positions for this size, and the journal shrinks
// the map to a 4:3 shape, so a change here means moving the scenery and checking JournalArt::map.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr float kPi = 3.14159265f;

const Colour kInk = Colour::hex(0x4a2a14);
const Colour kGoldTop = Colour::hex(0xffe9a0);
const Colour kGoldBottom = Colour::hex(0xa8741c);

// Both coasts are a level line with two waves added, so they can be asked for at any x. The north
// one stays within 268 to 368 and the south one within 364 to 440; at x = 0 they are about 333 and
// 424, leaving 91 pixels of sea.
float northCoast(float x) { return 318 + 34 * std::sin(x / 120) + 16 * std::sin(x / 41 + 1.3f); }
float southCoast(float x) { return 402 + 26 * std::sin(x / 95 + 1) + 12 * std::sin(x / 33); }

void mountain(ShapePainter &painter, Point base, float height, const Colour &rock) {
    const float half = height * 0.75f;
    painter.fillPolygon({{base.x - half, base.y}, {base.x, base.y - height}, {base.x + half, base.y}},
                        verticalGradient(rock.mix(Colour::hex(0xffffff), 0.2f), rock, base.y - height, base.y));
    painter.fillPolygon({{base.x - half * 0.32f, base.y - height * 0.68f},
                         {base.x, base.y - height},
                         {base.x + half * 0.32f, base.y - height * 0.68f},
                         {base.x + half * 0.12f, base.y - height * 0.6f},
                         {base.x - half * 0.1f, base.y - height * 0.64f}},
                        solid(Colour::hex(0xfffcf4)));
    // The outline comes last so that it also runs along the edges of the snow.
    painter.strokePolygon({{base.x - half, base.y}, {base.x, base.y - height}, {base.x + half, base.y}}, 1.5f,
                          solid(kInk));
}

void pine(ShapePainter &painter, Point base, float height) {
    painter.fillPolygon({{base.x - height * 0.3f, base.y}, {base.x, base.y - height}, {base.x + height * 0.3f, base.y}},
                        solid(Colour::hex(0x3a6a3a)));
}

void palm(ShapePainter &painter, Point base, float height) {
    const Point top{base.x + height * 0.15f, base.y - height};
    painter.line(base, top, 3, solid(Colour::hex(0x6a4020)));
    for (int i = 0; i < 6; ++i) {
        // The six fronds fan from -2.8 to -0.3 radians, which is upwards because y grows
        // downwards. The added 0.12 of the height makes them droop: the outermost tips end
        // slightly below the top of the trunk, the middle ones above it.
        const float a = -2.8f + i * 0.5f;
        painter.line(top, {top.x + std::cos(a) * height * 0.5f, top.y + std::sin(a) * height * 0.3f + height * 0.12f},
                     3, solid(Colour::hex(0x3a7a3a)));
    }
}

// The arc from pi to 2 pi is the upper half of an ellipse, closed along its foot at c.y. The width
// is a radius, so a dune of width 40 covers 80 pixels.
void dune(ShapePainter &painter, Point c, float width) {
    painter.fillPolygon(ObjectCanvas::arc(c.x, c.y, width, width * 0.28f, kPi, 2 * kPi, 20),
                        verticalGradient(Colour::hex(0xf0c070), Colour::hex(0xd09040), c.y - width * 0.28f, c.y));
}

// The point is the middle of the foot. The dome is painted after the wall and overlaps its top
// edge, and the door comes after both.
void kasbah(ShapePainter &painter, Point c) {
    const Colour wall = Colour::hex(0xc07a48);
    painter.fillRoundedRect({c.x - 30, c.y - 30, 60, 30}, 1, solid(wall));
    for (const float x : {-30.0f, 20.0f}) painter.fillRoundedRect({c.x + x, c.y - 46, 10, 46}, 1, solid(wall));
    painter.fillCircle({c.x, c.y - 32}, 12, solid(Colour::hex(0xe8e0d0)));
    painter.fillRoundedRect({c.x - 4, c.y - 14, 8, 14}, 4, solid(kInk));
    painter.strokeRoundedRect({c.x - 30, c.y - 30, 60, 30}, 1, 1.2f, solid(kInk));
}

void chalet(ShapePainter &painter, Point c) {
    painter.fillRoundedRect({c.x - 16, c.y - 16, 32, 16}, 1, solid(Colour::hex(0x8a5a30)));
    painter.fillPolygon({{c.x - 22, c.y - 14}, {c.x, c.y - 30}, {c.x + 22, c.y - 14}}, solid(Colour::hex(0x5a3418)));
    painter.fillRoundedRect({c.x - 4, c.y - 10, 8, 10}, 1, solid(Colour::hex(0xffd070)));
}

void compass(ShapePainter &painter, Point c) {
    painter.fillCircle(c, 40, solid(Colour::hex(0xf4e4c0)));
    painter.strokePolygon(ObjectCanvas::arc(c.x, c.y, 40, 40, 0, 2 * kPi, 48), 2, solid(kInk));
    // The points start straight up and go round by 45 degrees. Even ones reach 48, past the dial's
    // radius of 40, and odd ones stop at 28. Each is a triangle whose foot is 14 wide across the
    // centre; the later ones cover the feet of the earlier, and the hub painted last hides where
    // they meet.
    for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4 - kPi / 2;
        const float r = i % 2 == 0 ? 48.0f : 28.0f;
        const float side = a + kPi / 2;
        painter.fillPolygon({{c.x + r * std::cos(a), c.y + r * std::sin(a)},
                             {c.x + 7 * std::cos(side), c.y + 7 * std::sin(side)},
                             {c.x - 7 * std::cos(side), c.y - 7 * std::sin(side)}},
                            solid(i == 0 ? Colour::hex(0xb02a1a) : kInk));
    }
    painter.fillCircle(c, 5, solid(kGoldBottom));
}

// The dotted road from one location to the other, over the sea.
void route(ShapePainter &painter) {
    const Point a = MapArt::kSwitzerland, b = MapArt::kMorocco;
    const Point bend{330, 470};
    // A quadratic curve that bend pulls on without lying on it: at i = 30, t is 0.5 and the dot
    // falls at a quarter of a, half of bend and a quarter of b. With i from 2 to 56 there are 28
    // dots, and none sits on either location.
    for (int i = 2; i < 58; i += 2) {
        const float t = i / 60.0f, u = 1 - t;
        const Point p{u * u * a.x + 2 * u * t * bend.x + t * t * b.x, u * u * a.y + 2 * u * t * bend.y + t * t * b.y};
        painter.fillCircle(p, 3.2f, solid(Colour::hex(0xa02a1a, 0.85f)));
    }
}

void ship(ShapePainter &painter, Point c) {
    painter.fillPolygon({{c.x - 26, c.y}, {c.x + 26, c.y}, {c.x + 18, c.y + 12}, {c.x - 18, c.y + 12}},
                        solid(Colour::hex(0x6a3a1a)));
    painter.line({c.x, c.y}, {c.x, c.y - 40}, 2.5f, solid(kInk));
    painter.fillPolygon({{c.x + 2, c.y - 38}, {c.x + 24, c.y - 8}, {c.x + 2, c.y - 6}}, solid(Colour::hex(0xfff6e0)));
    painter.fillPolygon({{c.x - 2, c.y - 34}, {c.x - 20, c.y - 8}, {c.x - 2, c.y - 8}}, solid(Colour::hex(0xf0e4c8)));
}

RgbaImage thumbnail(const RgbaImage &picture, int size) {
    // A square from the middle of the picture, averaged down.
    const int side = std::min(picture.width(), picture.height());
    // The spare width or height is split evenly: an 800 x 600 picture is cut from x = 100 to a 600
    // square. Cutting before shrinking keeps the scene from being squeezed.
    return picture.cut((picture.width() - side) / 2, (picture.height() - side) / 2, side, side).shrunk(size, size);
}

// The weights add up to 1, so white stays white before the brown tint. The tint is given the
// pixel's own alpha so that mixing it in does not alter the transparency.
Colour grey(const Colour &c) {
    const float v = 0.3f * c.r + 0.55f * c.g + 0.15f * c.b;
    return Colour{v, v, v, c.a}.mix(Colour::hex(0x8a7a60).withAlpha(c.a), 0.25f);
}

}  // namespace

// The journal cuts its pieces from this picture too. At 400 pixels wide it drops 30 rows above and
// below, which is about 77 rows here, so scenery near the top or bottom edge does not reach the
// pieces.
RgbaImage MapArt::world() {
    RgbaImage image(kWidth, kHeight);
    ShapePainter painter(image);
    // All the scattered scenery draws from this one sequence. Adding or removing a draw, or
    // changing a loop's count, moves everything scattered after it.
    Lcg random(0x3a9b00u);
    // A curve that is 0 everywhere makes the sea fill the whole canvas; the land is laid over it.
    painter.fillBelow([](float) { return 0.0f; },
                      verticalGradient(Colour::hex(0xa8c8b8), Colour::hex(0x90b8b0), 0, kHeight));
    // Europe above the sea, Africa below it.
    std::vector<Point> north{{0, 0}, {static_cast<float>(kWidth), 0}};
    // The coast is walked from right to left to close the outline begun along the top edge. The
    // step of 8 divides the width, so the last point falls on x = 0; otherwise a sliver at the
    // left would be cut off.
    for (int x = kWidth; x >= 0; x -= 8) north.push_back({static_cast<float>(x), northCoast(x)});
    painter.fillPolygon(north, verticalGradient(Colour::hex(0xf2e0b4), Colour::hex(0xe4cc98), 0, 360));
    painter.fillBelow(southCoast, verticalGradient(Colour::hex(0xf0d8a0), Colour::hex(0xe0b878), 380, kHeight));
    for (int x = 0; x < kWidth; x += 4) {
        painter.line({x + 0.0f, northCoast(x)}, {x + 4.0f, northCoast(x + 4)}, 2, solid(kInk));
        painter.line({x + 0.0f, southCoast(x)}, {x + 4.0f, southCoast(x + 4)}, 2, solid(kInk));
    }
    for (int i = 0; i < 40; ++i) {
        const float x = random.range(0, kWidth);
        const float y = random.range(northCoast(x) + 12, southCoast(x) - 10);
        // Where the sea is narrow the range above can be upside down. With 14 pixels or less
        // between the coasts no y passes both tests, so no wave is drawn there. The two random
        // numbers are used up either way, so a skipped wave does not disturb what follows.
        if (y > northCoast(x) + 8 && y < southCoast(x) - 6)
            painter.line({x, y}, {x + 14, y}, 1.2f, solid(Colour::hex(0x4a7a7a, 0.5f)));
    }
    // The Alps, a lake, forests and the chalet.
    painter.fillPolygon(ObjectCanvas::arc(190, 268, 46, 16, 0, 2 * kPi, 30), solid(Colour::hex(0x7ab0c8)));
    for (int i = 0; i < 14; ++i)
        mountain(painter, {random.range(170, 470), random.range(150, 260)}, random.range(40, 80),
                 Colour::hex(0x8a9aa8));
    for (int i = 0; i < 26; ++i) pine(painter, {random.range(80, 520), random.range(250, 300)}, random.range(12, 20));
    chalet(painter, {kSwitzerland.x - 70, kSwitzerland.y + 66});
    // The Atlas, the dunes, palms and a kasbah.
    for (int i = 0; i < 8; ++i)
        mountain(painter, {random.range(460, 660), random.range(470, 520)}, random.range(30, 50),
                 Colour::hex(0xa87a58));
    for (int i = 0; i < 12; ++i) dune(painter, {random.range(600, 1000), random.range(560, 700)}, random.range(40, 80));
    for (int i = 0; i < 9; ++i) palm(painter, {random.range(640, 960), random.range(470, 560)}, random.range(22, 34));
    kasbah(painter, {kMorocco.x + 120, kMorocco.y + 36});
    // Painted after the land and its scenery so that the dots stay visible over them, and before
    // the ship, which may cover some.
    route(painter);
    ship(painter, {360, 378});
    compass(painter, {930, 110});
    // Old paper: stains and darker edges.
    for (int i = 0; i < 30; ++i)
        painter.softCircle({random.range(0, kWidth), random.range(0, kHeight)}, random.range(10, 50), 40,
                           Colour::hex(0x8a5a20, random.range(0.04f, 0.1f)));
    painter.strokeRoundedRect({10, 10, kWidth - 20.0f, kHeight - 20.0f}, 6, 3, solid(kInk.withAlpha(0.7f)));
    painter.strokeRoundedRect({18, 18, kWidth - 36.0f, kHeight - 36.0f}, 4, 1.5f, solid(kInk.withAlpha(0.5f)));
    PainterlyFinish::whole(image, 0x3a9b00u);
    return image;
}

// Darkens a copy around an ellipse centred on the location, given in map pixels. Up to 0.7 of the
// 320 x 240 radii nothing changes, and from 1.2 on the shade stays at 0.55. For example, 320
// pixels to the side d is 1, so the shade is 0.3 / 0.5 * 0.55 = 0.33.
RgbaImage MapArt::spotlight(const RgbaImage &world, Point location) {
    RgbaImage image = world;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const float d = std::hypot((x - location.x) / 320.0f, (y - location.y) / 240.0f);
            const float dark = std::clamp((d - 0.7f) / 0.5f, 0.0f, 1.0f) * 0.55f;
            if (dark > 0) image.setPixel(x, y, image.pixel(x, y).mix(Colour::hex(0x1a0e04), dark));
        }
    return image;
}

RgbaImage MapArt::sceneButton(const RgbaImage &scenePicture, ButtonLook look) {
    RgbaImage image(kButtonWidth, kButtonHeight);
    ShapePainter painter(image);
    // The pushed look moves the medallion, ribbon and seal down together; a part added without the
    // shift would seem to slide against the others.
    const float shift = look == ButtonLook::Pushed ? 2 : 0;
    const Point c{kMedallion.x + kMedallion.w / 2, kMedallion.y + kMedallion.h / 2 + shift};
    if (look == ButtonLook::Hover) painter.softCircle(c, 54, 14, Colour::hex(0xfff0a0, 0.7f));
    painter.softCircle({c.x + 2, c.y + 4}, 52, 6, Colour::hex(0x000000, 0.45f));
    painter.fillCircle(c, 54, verticalGradient(kGoldTop, kGoldBottom, c.y - 54, c.y + 54));
    // The scene itself, round, inside the gold rim.
    const RgbaImage thumb = thumbnail(scenePicture, 96);
    for (int y = 0; y < thumb.height(); ++y)
        for (int x = 0; x < thumb.width(); ++x) {
            const float d = std::hypot(x + 0.5f - 48, y + 0.5f - 48);
            // Softens the round edge over one pixel: full cover up to 46.5 from the middle, half
            // at 47, none from 47.5. The dark ring stroked at radius 48 afterwards closes the seam
            // to the gold.
            const float cover = std::clamp(47.5f - d, 0.0f, 1.0f);
            Colour p = thumb.pixel(x, y);
            if (look == ButtonLook::Disabled) p = grey(p);
            if (look == ButtonLook::Pushed) p = p.mix(Colour::hex(0x000000), 0.2f);
            if (look == ButtonLook::Hover) p = p.mix(Colour::hex(0xffffff), 0.12f);
            image.blend(static_cast<int>(c.x - 48) + x, static_cast<int>(c.y - 48) + y, p, cover);
        }
    painter.strokePolygon(ObjectCanvas::arc(c.x, c.y, 48, 48, 0, 2 * kPi, 60), 2, solid(Colour::hex(0x4a2a0a)));
    painter.strokePolygon(ObjectCanvas::arc(c.x, c.y, 54, 54, 0, 2 * kPi, 60), 1.5f, solid(Colour::hex(0x4a2a0a)));
    // The ribbon for the caption.
    const Box r{kCaption.x, kCaption.y + shift, kCaption.w, kCaption.h};
    const Colour ribbon = look == ButtonLook::Disabled ? Colour::hex(0x7a7068) : Colour::hex(0xa8282a);
    // The swallow-tail ends are cut in by 10 pixels. The top edge lies 4 below the box, so the
    // notch sits at half the height plus 2, the middle between the two edges.
    painter.fillPolygon({{r.x, r.y + 4},
                         {r.x + r.w, r.y + 4},
                         {r.x + r.w - 10, r.y + r.h / 2 + 2},
                         {r.x + r.w, r.y + r.h},
                         {r.x, r.y + r.h},
                         {r.x + 10, r.y + r.h / 2 + 2}},
                        verticalGradient(ribbon.mix(Colour::hex(0xffffff), 0.15f),
                                         ribbon.mix(Colour::hex(0x000000), 0.3f), r.y, r.y + r.h));
    // Both trim lines keep 3 pixels from the ribbon's edges and start 14 in, clear of the notches.
    painter.line({r.x + 14, r.y + 7}, {r.x + r.w - 14, r.y + 7}, 1, solid(Colour::hex(0xf0c070, 0.8f)));
    painter.line({r.x + 14, r.y + r.h - 3}, {r.x + r.w - 14, r.y + r.h - 3}, 1, solid(Colour::hex(0xf0c070, 0.8f)));
    // The wax seal that carries the count.
    const Point seal{kCount.x + kCount.w / 2, kCount.y + kCount.h / 2 + shift};
    std::vector<Point> wax;
    // Eighteen points 20 degrees apart, in turn 20 and 18 from the middle, give the wax its uneven
    // rim.
    for (int i = 0; i < 18; ++i) {
        const float a = i * kPi / 9;
        const float radius = i % 2 ? 18.0f : 20.0f;
        wax.push_back({seal.x + radius * std::cos(a), seal.y + radius * std::sin(a)});
    }
    const Colour waxColour = look == ButtonLook::Disabled ? Colour::hex(0x6a625a) : Colour::hex(0x2a5a8a);
    painter.fillPolygon(
        wax, verticalGradient(waxColour.mix(Colour::hex(0xffffff), 0.15f), waxColour, seal.y - 20, seal.y + 20));
    painter.strokePolygon(ObjectCanvas::arc(seal.x, seal.y, 14, 14, 0, 2 * kPi, 30), 1.2f,
                          solid(Colour::hex(0xffffff, 0.35f)));
    return image;
}

// Lays the frames side by side in one strip, each as large as a button so that the stars circle
// the same medallion. Nothing clips a frame, so a star reaching over its side edge would show in
// the next one.
RgbaImage MapArt::sparkle() {
    RgbaImage image(kButtonWidth * kSparkleFrames, kButtonHeight);
    ShapePainter painter(image);
    for (int f = 0; f < kSparkleFrames; ++f) {
        const Point c{f * kButtonWidth + kMedallion.x + kMedallion.w / 2, kMedallion.y + kMedallion.h / 2};
        for (int i = 0; i < 5; ++i) {
            // The ring turns by a fifth of a circle over the whole strip, which is the distance
            // between two of the five stars, so the places they stand in meet up when the strip
            // starts again. The number of stars is also in both divisors here and must change with
            // the loop.
            const float a = i * 2 * kPi / 5 + f * 2 * kPi / kSparkleFrames / 5;
            // Each size swells between 4 and 9 once per strip, and i * 3 staggers the stars.
            const float size = 4 + 5 * (0.5f + 0.5f * std::sin((f + i * 3) * 2 * kPi / kSparkleFrames));
            EffectStrips::twinkle(painter, {c.x + 58 * std::cos(a), c.y + 58 * std::sin(a)}, size,
                                  Colour::hex(0xfff6c8, 0.95f));
        }
    }
    return image;
}

RgbaImage MapArt::icon(MapIcon which) {
    RgbaImage image(kIconSize, kIconSize);
    ShapePainter painter(image);
    const Point c{kIconSize / 2.0f, kIconSize / 2.0f};
    // The fixed numbers here and in the scenery are for a 96-pixel icon: a disc of radius 44
    // around 48 runs from 4 to 92. The centre follows kIconSize, but these do not.
    painter.fillCircle(c, 44, verticalGradient(kGoldTop, kGoldBottom, 4, 92));
    painter.fillCircle(c, 38,
                       verticalGradient(which == MapIcon::Switzerland ? Colour::hex(0x9ad0ee) : Colour::hex(0xf8c070),
                                        Colour::hex(0xf4ecd8), 10, 70));
    if (which == MapIcon::Switzerland) {
        mountain(painter, {48, 70}, 46, Colour::hex(0x8a9aa8));
        // The meadow fills the full width from the mountain's foot down, past the medallion, and
        // relies on the clipping below. The chalet comes after it to stand in front.
        painter.fillBelow([](float) { return 70.0f; }, solid(Colour::hex(0x4a8a4a)));
        chalet(painter, {48, 80});
    } else {
        painter.fillCircle({60, 38}, 10, solid(Colour::hex(0xfff0b0)));
        dune(painter, {40, 76}, 40);
        dune(painter, {70, 80}, 30);
        palm(painter, {34, 72}, 36);
    }
    // Clip everything to the medallion.
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x)
            if (std::hypot(x + 0.5f - c.x, y + 0.5f - c.y) > 44.5f) image.setPixel(x, y, {0, 0, 0, 0});
    // The rims are stroked after the clipping, which sets pixels fully clear and would leave a
    // hard, jagged edge on the outer one.
    painter.strokePolygon(ObjectCanvas::arc(c.x, c.y, 38, 38, 0, 2 * kPi, 48), 1.5f, solid(Colour::hex(0x4a2a0a)));
    painter.strokePolygon(ObjectCanvas::arc(c.x, c.y, 44, 44, 0, 2 * kPi, 48), 1.5f, solid(Colour::hex(0x4a2a0a)));
    return image;
}

RgbaImage MapArt::arrow(bool right, ButtonLook look) {
    RgbaImage image(kArrowSize, kArrowSize);
    ShapePainter painter(image);
    const float shift = look == ButtonLook::Pushed ? 2 : 0;
    const Point c{32, 32 + shift};
    Colour face = look == ButtonLook::Disabled ? Colour::hex(0x7a7068) : Colour::hex(0xa8282a);
    if (look == ButtonLook::Hover) face = face.mix(Colour::hex(0xffffff), 0.2f);
    // The shadow stays in place while the button moves, and is left out when pushed so that the
    // button looks pressed flat.
    if (look != ButtonLook::Pushed) painter.softCircle({32, 35}, 27, 4, Colour::hex(0x000000, 0.4f));
    painter.fillCircle(c, 28, verticalGradient(kGoldTop, kGoldBottom, c.y - 28, c.y + 28));
    painter.fillCircle(c, 23,
                       verticalGradient(face.mix(Colour::hex(0xffffff), 0.2f), face.mix(Colour::hex(0x000000), 0.3f),
                                        c.y - 23, c.y + 23));
    // Mirrors the arrow by turning the sign of the x offsets only; the shape is the same above and
    // below its middle, so y needs no change.
    const float d = right ? 1.0f : -1.0f;
    painter.fillPolygon({{c.x + 12 * d, c.y},
                         {c.x - 6 * d, c.y - 14},
                         {c.x - 6 * d, c.y - 6},
                         {c.x - 14 * d, c.y - 6},
                         {c.x - 14 * d, c.y + 6},
                         {c.x - 6 * d, c.y + 6},
                         {c.x - 6 * d, c.y + 14}},
                        solid(look == ButtonLook::Disabled ? Colour::hex(0xb0a898) : Colour::hex(0xfff4d8)));
    return image;
}

// The dark channel is 210 x 14 at (5, 5), exactly the size of progressFill's picture. Both must
// change together, or the bar will not fit its frame.
RgbaImage MapArt::progressFrame() {
    RgbaImage image(220, 24);
    ShapePainter painter(image);
    painter.fillRoundedRect({0, 0, 220, 24}, 12, verticalGradient(kGoldTop, kGoldBottom, 0, 24));
    painter.fillRoundedRect({5, 5, 210, 14}, 7, solid(Colour::hex(0x2a1608)));
    return image;
}

RgbaImage MapArt::progressFill() {
    RgbaImage image(210, 14);
    ShapePainter(image).fillRoundedRect({0, 0, 210, 14}, 7,
                                        verticalGradient(Colour::hex(0x8af07a), Colour::hex(0x2a8a3a), 0, 14));
    return image;
}
