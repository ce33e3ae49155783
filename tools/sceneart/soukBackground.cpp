/*
 * Paints the courtyard from back to front into one image: wall, arches, tile band, stall, floor
 * with its furniture, then light and finish over the whole. Each helper draws over what the
 * earlier ones left, so the order of calls in paint() decides what hides what. One random
 * generator runs through wall() and then stall(), so one more draw in the wall also changes the
 * counter's lines. Heights shared with other code are constants of SoukBackground, while most
 * other positions are plain pixel numbers with y growing downwards.
 */
#include "soukBackground.h"

#include "hudLayout.h"
#include "lcg.h"
#include "objectCanvas.h"
#include "painterlyFinish.h"
#include "shapePainter.h"

#include <cmath>

namespace {

// Several shapes below are written out for a width of 1024, such as the awning and counter that
// end at x = 1024, so a new screen size needs those numbers changed too.
constexpr int kWidth = HudLayout::kScreenWidth;
constexpr int kHeight = HudLayout::kScreenHeight;
constexpr float kPi = 3.14159265f;

// The outline runs from the left foot up round the circle and down to the right foot. The sweep
// goes from 0.69 pi through the crown at 1.5 pi to 2.31 pi, so both ends lie below the centre,
// about 0.83 radius down and 0.56 radius out. The feet then spread to 0.82 radius. With radius 112
// the neck is about 63 to each side and the feet about 92. The bottom must lie below the neck, or
// the sides fold back.
std::vector<Point> horseshoeArch(float centreX, float radius, float springY, float bottom) {
    // A circle wider than its opening: it closes in again below its widest point.
    std::vector<Point> points{{centreX - radius * 0.82f, bottom}};
    for (int i = 0; i <= 40; ++i) {
        const float a = kPi * 0.69f + i * (kPi * 1.62f / 40);
        points.push_back({centreX + radius * std::cos(a), springY + radius * std::sin(a)});
    }
    points.push_back({centreX + radius * 0.82f, bottom});
    return points;
}

// Sixteen corners 22.5 degrees apart alternate between the two radii, even ones outside, which
// gives eight tips with the first pointing right.
std::vector<Point> eightStar(Point c, float outer, float inner) {
    std::vector<Point> points;
    for (int i = 0; i < 16; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float a = i * kPi / 8;
        points.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return points;
}

void wall(ShapePainter &painter, Lcg &random) {
    painter.fillBelow([](float) { return 0.0f; },
                      verticalGradient(Colour::hex(0xe2ae72), Colour::hex(0xc08048), 0, 470));
    for (int i = 0; i < 40; ++i)
        painter.softCircle({random.range(0, kWidth), random.range(60, 400)}, random.range(10, 40), 30,
                           Colour::hex(0xa0683a, random.range(0.05f, 0.15f)));
    // A carved cedar cornice with a zigzag band.
    painter.fillRoundedRect({0, 0, static_cast<float>(kWidth), 70}, 0,
                            verticalGradient(Colour::hex(0x5a3418), Colour::hex(0x7a4a24), 0, 70));
    std::vector<Point> zigzag{{0, 70}};
    // The 64 steps of 16 end at x = 1024, dipping to 84 at odd steps and returning to the cornice
    // edge at 70 at even ones.
    for (int i = 0; i <= 64; ++i) zigzag.push_back({i * 16.0f, i % 2 ? 84.0f : 70.0f});
    zigzag.push_back({static_cast<float>(kWidth), 70});
    painter.fillPolygon(zigzag, solid(Colour::hex(0x7a4a24)));
    for (float x = 8; x < kWidth; x += 32) painter.fillCircle({x, 36}, 6, solid(Colour::hex(0xc89a50)));
}

// The spring line moves down with the radius, so the crown of each opening is at y = 110 whatever
// its size. The three outlines share that centre and are filled from the largest to the smallest,
// which leaves a cream band 10 wide and a blue band 8 wide round the curve. Another order would
// bury the bands.
void arch(ShapePainter &painter, float centreX, float radius, const std::vector<float> &shelves) {
    const float spring = 110 + radius;
    painter.fillPolygon(horseshoeArch(centreX, radius + 18, spring, SoukBackground::kLedgeTop),
                        solid(Colour::hex(0xf2e2c0)));
    painter.fillPolygon(horseshoeArch(centreX, radius + 8, spring, SoukBackground::kLedgeTop),
                        solid(Colour::hex(0x2a6a8a)));
    painter.fillPolygon(horseshoeArch(centreX, radius, spring, SoukBackground::kLedgeTop),
                        verticalGradient(Colour::hex(0x14284a), Colour::hex(0x2a4a72), 110, SoukBackground::kLedgeTop));
    // The shadow starts 10 below the shelf's top and the plank, 12 high, is painted after it, so
    // only the part under the plank shows.
    for (const float y : shelves) {
        painter.softRoundedRect({centreX - radius * 0.8f, y + 10, radius * 1.6f, 10}, 3, 8,
                                Colour::hex(0x000000, 0.45f));
        painter.fillRoundedRect({centreX - radius * 0.84f, y, radius * 1.68f, 12}, 2,
                                verticalGradient(Colour::hex(0xa8703a), Colour::hex(0x5a3418), y, y + 12));
    }
    // The sill comes last to cover the feet of the outlines. It ends at 412, where tiles() begins
    // its band.
    painter.fillRoundedRect({centreX - radius - 24, SoukBackground::kLedgeTop, 2 * radius + 48, 12}, 2,
                            verticalGradient(Colour::hex(0xf4e8cc), Colour::hex(0xb89a70), 400, 412));
}

void tiles(ShapePainter &painter) {
    const Colour colours[] = {Colour::hex(0x1f7a5a), Colour::hex(0x2a5aa0), Colour::hex(0xd8a030)};
    painter.fillRoundedRect({0, 412, static_cast<float>(kWidth), 58}, 0, solid(Colour::hex(0xf0e6d2)));
    // The count runs a column past the right edge so that the pattern does not stop short of it.
    // Stars are 40 apart and change colour in a cycle of three, and each red diamond sits 20 to
    // the right of its star, midway to the next.
    for (int column = 0; column * 40 < kWidth + 40; ++column) {
        const Point c{column * 40.0f + 20, 441};
        painter.fillPolygon(eightStar(c, 17, 12), solid(colours[column % 3]));
        painter.fillPolygon(eightStar(c, 7, 4), solid(Colour::hex(0xf0e6d2)));
        painter.fillPolygon({{c.x + 20, 428}, {c.x + 26, 441}, {c.x + 20, 454}, {c.x + 14, 441}},
                            solid(Colour::hex(0x8a2a24)));
    }
    painter.line({0, 413}, {static_cast<float>(kWidth), 413}, 2, solid(Colour::hex(0x8a5a30)));
    painter.line({0, 469}, {static_cast<float>(kWidth), 469}, 2, solid(Colour::hex(0x8a5a30)));
}

// Must follow tiles(), since the counter and posts stand in front of the band. Within the stall
// the counter comes after the carpets and hides their fringe below y = 384.
void stall(ShapePainter &painter, Lcg &random) {
    // Carpets hung on the wall behind the counter.
    for (const auto &[x, colour] : {std::pair{716.0f, 0xa02a24u}, {862.0f, 0x2a3a7au}}) {
        const Box carpet{x, 170, 134, 210};
        painter.fillRoundedRect(carpet, 2, solid(Colour::hex(colour)));
        painter.strokeRoundedRect({x + 8, 178, 118, 194}, 2, 6, solid(Colour::hex(0xe8c070)));
        // Three medallions at y = 214, 276 and 338, on the middle line of the carpet, which is 134
        // wide.
        for (int i = 0; i < 3; ++i) {
            const Point c{x + 67, 214 + i * 62.0f};
            painter.fillPolygon({{c.x, c.y - 24}, {c.x + 30, c.y}, {c.x, c.y + 24}, {c.x - 30, c.y}},
                                solid(Colour::hex(0xf0dca0)));
            painter.fillPolygon({{c.x, c.y - 12}, {c.x + 15, c.y}, {c.x, c.y + 12}, {c.x - 15, c.y}},
                                solid(Colour::hex(colour).mix(Colour::hex(0x000000), 0.3f)));
        }
        for (float fx = x + 4; fx < x + 132; fx += 8)
            painter.line({fx, 380}, {fx, 392}, 2, solid(Colour::hex(0xf0dca0)));
    }
    // The awning with its stripes and scalloped edge, on two posts.
    for (const float x : {700.0f, 1006.0f}) painter.fillRoundedRect({x, 120, 12, 300}, 3, solid(Colour::hex(0x5a3418)));
    std::vector<Point> awning{{680, 96}, {1024, 96}, {1024, 150}};
    // The lower edge is walked from right to left to continue the outline: 16 steps of 21.5 lead
    // from 1024 back to 680, with the odd points hanging 14 lower.
    for (int i = 0; i <= 16; ++i) awning.push_back({1024 - i * 21.5f, 150.0f + (i % 2 ? 14 : 0)});
    painter.fillPolygon(awning, solid(Colour::hex(0xf2e6d0)));
    // A stripe every 43 pixels matches two steps of the scalloped edge. The slanted bottom from
    // 150 to 164 follows the falling half of a scallop, and the cream half beside it shows the
    // rising one.
    for (float x = 680; x < kWidth; x += 43)
        painter.fillPolygon({{x, 96}, {x + 21, 96}, {x + 21, 164}, {x, 150}}, solid(Colour::hex(0xc0302a)));
    painter.softRoundedRect({690, 158, 334, 16}, 4, 10, Colour::hex(0x000000, 0.25f));
    // The counter.
    painter.fillRoundedRect({690, SoukBackground::kCounterTop, 334, 86}, 3,
                            verticalGradient(Colour::hex(0x9a6434), Colour::hex(0x5a3418), 384, 470));
    painter.fillRoundedRect({686, SoukBackground::kCounterTop, 342, 10}, 3, solid(Colour::hex(0xb88450)));
    // Only the right end of each line is shifted, by up to 2 pixels, so the boards look slightly
    // uneven.
    for (int i = 0; i < 6; ++i)
        painter.line({700, 400 + i * 11.0f}, {1020, 400 + i * 11.0f + random.range(-2, 2)}, 1,
                     solid(Colour::hex(0x3a2210, 0.3f)));
}

// Takes the image as well as the painter because the chest is drawn through an ObjectCanvas of its
// own on the same pixels.
void floorAndFurniture(RgbaImage &image, ShapePainter &painter) {
    const float top = SoukBackground::kFloorTop;
    painter.fillBelow([=](float) { return top; },
                      verticalGradient(Colour::hex(0xc06a40), Colour::hex(0x6a3018), top, kHeight));
    // Rows grow by a fifth each time so the floor seems to come nearer: they start at y = 470, 492
    // and 518.4. The joint spacing is 2.4 times the row height, so 52.8 in the first row and 63.36
    // in the second.
    for (float y = top, step = 22; y < kHeight; y += step, step *= 1.2f) {
        painter.line({0, y}, {static_cast<float>(kWidth), y}, 2, solid(Colour::hex(0xf0d8b8, 0.5f)));
        const float width = step * 2.4f;
        for (float x = static_cast<int>(y) % 2 ? 0 : width / 2; x < kWidth; x += width)
            painter.line({x, y}, {x, y + step}, 2, solid(Colour::hex(0xf0d8b8, 0.45f)));
    }
    // The brass tray table.
    painter.fillRoundedRect({570, 520, 14, 80}, 3, solid(Colour::hex(0x4a2a14)));
    painter.softCircle({580, 598}, 60, 20, Colour::hex(0x000000, 0.2f));
    painter.fillPolygon(ObjectCanvas::arc(580, SoukBackground::kTrayTop + 8, 140, 26, 0, 2 * kPi, 48),
                        verticalGradient(Colour::hex(0xf0d070), Colour::hex(0x9a7020), 480, 540));
    // The inner ellipse is centred 4 higher than the outer one, so the rim is 2 wide at the back
    // and 10 at the front, as if seen from above.
    painter.fillPolygon(ObjectCanvas::arc(580, SoukBackground::kTrayTop + 4, 122, 20, 0, 2 * kPi, 48),
                        solid(Colour::hex(0xd8b050)));
    // A leather pouf.
    painter.fillPolygon(ObjectCanvas::arc(840, 560, 72, 40, 0, 2 * kPi, 40),
                        verticalGradient(Colour::hex(0xd89a50), Colour::hex(0x8a5020), 520, 600));
    // The seat shares its top edge at y = 520 with the body but ends at 560, which leaves the
    // body's lower part visible as its side.
    painter.fillPolygon(ObjectCanvas::arc(840, 540, 64, 20, 0, 2 * kPi, 40), solid(Colour::hex(0xe8b060)));
    // The closed chest.
    ObjectCanvas chest(image, SoukBackground::kChest);
    const Colour wood = Colour::hex(0x8a4a24);
    chest.shape({{-46, -2}, {46, -2}, {46, 40}, {-46, 40}}, wood);
    // The angles pi to 2 pi give the upper half of an ellipse, since y grows downwards. Its flat
    // side at y = -2 closes onto the top of the body.
    std::vector<Point> lid = ObjectCanvas::arc(0, -2, 46, 20, kPi, 2 * kPi, 20);
    chest.shape(lid, wood.mix(Colour::hex(0xffffff), 0.1f));
    chest.bars({{-46, 8, 46, 8}, {-46, 30, 46, 30}, {-30, -18, -30, 40}, {30, -18, 30, 40}}, 3, Colour::hex(0xd8a840));
    chest.shape({{-7, -6}, {7, -6}, {7, 14}, {-7, 14}}, Colour::hex(0xd8a840));
    chest.dot(0, 4, 2.4f, Colour::hex(0x2a1a0a));
}

}  // namespace

RgbaImage SoukBackground::paint() {
    RgbaImage image(kWidth, kHeight);
    ShapePainter painter(image);
    Lcg random(0x50c4a1u);
    wall(painter, random);
    arch(painter, 180, 112, {kNicheShelf1});
    arch(painter, 500, 118, {kNicheShelf2});
    // Must come after the left arch, whose fill would otherwise cover the part of the cord below
    // the crown.
    painter.line({180, 96}, {180, 172}, 2, solid(Colour::hex(0x3a2a1a)));
    tiles(painter);
    stall(painter, random);
    floorAndFurniture(image, painter);
    // Sunlight slanting in from the open sky.
    PainterlyFinish::lightShaft(image, {{0, 90}, {260, 90}, {620, 768}, {0, 768}}, Colour::hex(0xfff0c0, 0.12f));
    // Runs last so that it works on the finished picture, with the sunlight already in it.
    PainterlyFinish::whole(image, 0x50c4a1u);
    return image;
}
