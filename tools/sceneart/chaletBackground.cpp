/*
 * Paints the whole room into one screen-sized image, from the back wall forward. The paint method
 * owns the image, one ShapePainter bound to it and one random generator started from a fixed
 * number, and hands them to the helpers in turn. Later helpers cover ends and feet that earlier
 * ones leave sticking out, so the order of calls is part of the picture. The generator is shared
 * too: an extra draw shifts the random tones and positions that come after it. The light shaft and
 * the finish go over the completed room.
 */
#include "chaletBackground.h"

#include "hudLayout.h"
#include "lcg.h"
#include "painterlyFinish.h"
#include "shapePainter.h"

#include <cmath>

namespace {

constexpr int kWidth = HudLayout::kScreenWidth;
constexpr int kHeight = HudLayout::kScreenHeight;

const Colour kSeam = Colour::hex(0x3a2210);

void logWall(ShapePainter &painter, Lcg &random) {
    // Round logs laid on each other, lit from the window.
    painter.fillRoundedRect({0, 0, static_cast<float>(kWidth), ChaletBackground::kFloorTop}, 0, solid(kSeam));
    // The logs start below the ceiling beam's 36 pixels. The last one starts at 36 + 11 * 38 = 454
    // and reaches 492, past the floor line at 470; the floor painted later covers the excess.
    for (float y = 36; y < ChaletBackground::kFloorTop; y += 38) {
        const Colour tone = Colour::hex(0xa8743e).mix(Colour::hex(0x8a5a2e), random.unit());
        // The log is 40 pixels longer than the screen at each end, so its rounded ends fall
        // outside the image.
        painter.fillRoundedRect(
            {-40, y, kWidth + 80.0f, 38}, 16,
            verticalGradient(tone.mix(Colour::hex(0xe0b070), 0.35f), tone.mix(kSeam, 0.35f), y, y + 38));
        for (int i = 0; i < 5; ++i) {
            const float gx = random.range(0, kWidth), gy = y + random.range(10, 28);
            painter.line({gx, gy}, {gx + random.range(60, 200), gy + random.range(-2, 2)}, 1,
                         solid(Colour::hex(0x5a3618, 0.35f)));
        }
    }
}

// The painter must be bound to this same image: the view goes in through image.draw and the
// woodwork through the painter, in an order that puts the muntins over the view.
void window(RgbaImage &image, ShapePainter &painter, Lcg &random) {
    const Box view{420, 70, 220, 222};
    painter.fillRoundedRect({404, 54, 252, 254}, 4, solid(Colour::hex(0x6a4020)));
    painter.fillRoundedRect(view, 2, verticalGradient(Colour::hex(0x7fbde6), Colour::hex(0xe4f2f8), view.y, 230));
    // Peaks with snow, drawn inside the view only.
    RgbaImage outside(static_cast<int>(view.w), static_cast<int>(view.h));
    // This painter works in the view's own coordinates, so trees and peaks are cut off at its
    // edges. The snow line at 205 lands at 70 + 205 = 275 in the room.
    ShapePainter far(outside);
    far.fillBelow([](float x) { return 150 - 70 * std::abs(std::sin(x / 38 + 0.6f)) - 18 * std::sin(x / 13); },
                  verticalGradient(Colour::hex(0xffffff), Colour::hex(0x8aa6c0), 70, 170));
    far.fillBelow([](float x) { return 176 - 40 * std::abs(std::sin(x / 29 + 2.0f)); },
                  verticalGradient(Colour::hex(0xdfe8f0), Colour::hex(0x6a88a0), 120, 190));
    // The trees' feet end between about y 186 and 226, and the snow painted after them covers what
    // lies below 205.
    for (float x = 4; x < view.w; x += random.range(14, 24)) {
        const float top = random.range(160, 186), h = random.range(26, 40);
        far.fillPolygon({{x, top}, {x + 9, top + h}, {x - 9, top + h}}, solid(Colour::hex(0x2a4a36)));
    }
    far.fillBelow([](float) { return 205.0f; }, solid(Colour::hex(0xf4f8fa)));
    image.draw(outside, static_cast<int>(view.x), static_cast<int>(view.y));
    // Muntins and the sill.
    painter.fillRoundedRect({526, 70, 10, 222}, 2, solid(Colour::hex(0x6a4020)));
    painter.fillRoundedRect({420, 176, 220, 10}, 2, solid(Colour::hex(0x6a4020)));
    painter.fillRoundedRect({392, ChaletBackground::kSillTop, 276, 18}, 3,
                            verticalGradient(Colour::hex(0xb07a44), Colour::hex(0x6a4020), 296, 314));
    // Checked curtains on a rod.
    painter.line({360, 46}, {700, 46}, 6, solid(Colour::hex(0x3a2a1a)));
    // The test against 500 tells the curtains apart: the left hem runs from x 368 to 404, the
    // right one from 640 to 688.
    for (const float left : {372.0f, 644.0f}) {
        painter.fillPolygon({{left, 46}, {left + 44, 46}, {left + 36 + (left < 500 ? -4 : 8), 330}, {left - 4, 330}},
                            solid(Colour::hex(0xb8302a)));
        for (float y = 50; y < 328; y += 12)
            for (float x = left; x < left + 44; x += 12)
                if ((static_cast<int>((x - left) / 12) + static_cast<int>((y - 50) / 12)) % 2 == 0)
                    painter.fillRoundedRect({x, y, 6, 6}, 1, solid(Colour::hex(0xf4e8dc, 0.55f)));
    }
}

void fireplace(ShapePainter &painter, Lcg &random) {
    // The chimney breast of rounded stones up to the ceiling.
    painter.fillRoundedRect({54, 30, 292, 444}, 6, solid(Colour::hex(0x5c5650)));
    for (float y = 34; y < 470; y += 26) {
        // Every other row moves left by 22, half the step of 44, so the joints do not line up: y
        // 34 gives 1 and no shift, y 60 gives 2 and the shift.
        const float shift = static_cast<int>(y / 26) % 2 ? 0.0f : 22.0f;
        for (float x = 56 - shift; x < 344; x += 44) {
            const float w = random.range(36, 44), h = random.range(20, 25);
            const Colour stone = Colour::hex(0x9a948a).mix(Colour::hex(0x7a7268), random.unit());
            // Stones are cut to the breast, x 56 to 344, and slivers are dropped. In a shifted row
            // the last stone starts at 34 + 7 * 44 = 342, has 2 pixels left and is skipped, after
            // its random numbers have been drawn.
            const float left = std::max(x, 56.0f), right = std::min(x + w, 344.0f);
            if (right - left < 6) continue;
            painter.fillRoundedRect({left, y, right - left, h}, 7,
                                    verticalGradient(stone.mix(Colour::hex(0xd8d2c4), 0.3f), stone, y, y + h));
        }
    }
    // The hearth: a dark arch with embers and soot.
    const std::vector<Point> arch = [] {
        std::vector<Point> points{{112, 474}, {112, 360}};
        for (int i = 0; i <= 16; ++i) {
            // With y growing downwards, angles from pi to two pi bend the arch upwards: from (112,
            // 360) over (200, 316) to (288, 360).
            const float a = 3.1415927f + i * 3.1415927f / 16;
            points.push_back({200 + 88 * std::cos(a), 360 + 44 * std::sin(a)});
        }
        points.push_back({288, 474});
        return points;
    }();
    painter.fillPolygon(arch, verticalGradient(Colour::hex(0x0e0806), Colour::hex(0x3a1a0c), 316, 474));
    painter.softCircle({200, 462}, 30, 50, Colour::hex(0xff7a2a, 0.25f));
    for (int i = 0; i < 14; ++i)
        painter.fillCircle({random.range(128, 272), random.range(456, 470)}, random.range(2, 5),
                           solid(Colour::hex(0x2a2420).mix(Colour::hex(0xc05020), random.unit() * 0.5f)));
    // The mantel beam.
    painter.softRoundedRect({30, ChaletBackground::kMantelTop + 18, 340, 14}, 4, 8, Colour::hex(0x000000, 0.35f));
    // The gradient's 196 and 222 repeat kMantelTop and the beam's lower edge, so they must move
    // with it. The sill's 296 and 314 are tied to kSillTop in the same way.
    painter.fillRoundedRect({30, ChaletBackground::kMantelTop, 340, 26}, 3,
                            verticalGradient(Colour::hex(0x8a5a30), Colour::hex(0x4a2a14), 196, 222));
}

void shelves(ShapePainter &painter) {
    for (const float top : {ChaletBackground::kShelfTop1, ChaletBackground::kShelfTop2}) {
        painter.softRoundedRect({704, top + 14, 290, 12}, 4, 8, Colour::hex(0x000000, 0.3f));
        painter.fillRoundedRect({700, top, 296, 14}, 2,
                                verticalGradient(Colour::hex(0xb88450), Colour::hex(0x6a4020), top, top + 14));
        for (const float x : {724.0f, 962.0f})
            painter.fillPolygon({{x, top + 14}, {x + 12, top + 14}, {x + 12, top + 44}}, solid(Colour::hex(0x5a3418)));
    }
    // A small painting of a lake between the shelves.
    painter.fillRoundedRect({770, 58, 160, 110}, 3,
                            verticalGradient(Colour::hex(0xe0b850), Colour::hex(0x8a6a20), 58, 168));
    painter.fillRoundedRect({780, 68, 140, 90}, 1,
                            verticalGradient(Colour::hex(0x9ad0ec), Colour::hex(0xf4e8c8), 68, 120));
    // The mountains are filled down to the picture's lower edge at 158; the lake painted next
    // hides their feet from 136 on.
    painter.fillPolygon({{780, 130}, {820, 90}, {850, 120}, {880, 84}, {920, 126}, {920, 158}, {780, 158}},
                        solid(Colour::hex(0x6a8aa0)));
    painter.fillRoundedRect({780, 136, 140, 22}, 1, solid(Colour::hex(0x4a7ab0)));
}

void floorAndTable(ShapePainter &painter, Lcg &random) {
    const float top = ChaletBackground::kFloorTop;
    painter.fillBelow([=](float) { return top; },
                      verticalGradient(Colour::hex(0x8a5630), Colour::hex(0x3a2010), top, kHeight));
    // The step grows before y moves, so y - step is the previous line and a joint spans exactly
    // one board. Lines fall at 488, 511.6 and 539.4, the boards widening toward the viewer.
    for (float y = top + 18, step = 20; y < kHeight; step *= 1.18f, y += step) {
        painter.line({0, y}, {static_cast<float>(kWidth), y}, 1.5f, solid(kSeam.withAlpha(0.6f)));
        for (float x = random.range(0, 160); x < kWidth; x += random.range(160, 300))
            painter.line({x, y - step}, {x, y}, 1.2f, solid(kSeam.withAlpha(0.5f)));
    }
    // The skirting covers y 460 to 474, and with it the edge between wall and floor and the tops
    // of the first joints, which start at 468.
    painter.fillRoundedRect({0, top - 10, static_cast<float>(kWidth), 14}, 0, solid(Colour::hex(0x4a2c14)));
    // The table with its checked cloth.
    for (const float x : {430.0f, 790.0f}) painter.fillRoundedRect({x, 520, 18, 150}, 3, solid(Colour::hex(0x4a2a14)));
    painter.fillRoundedRect({400, ChaletBackground::kTableTop, 420, 14}, 4, solid(Colour::hex(0x8a5a30)));
    std::vector<Point> cloth{{396, ChaletBackground::kTableTop + 6}, {824, ChaletBackground::kTableTop + 6}};
    // The hem runs from right to left, 20 * 21.4 = 428 pixels, and so ends at x 396 under the
    // first corner. Its points alternate between y 534 and 544.
    for (int i = 0; i <= 20; ++i) cloth.push_back({824 - i * 21.4f, 534.0f + (i % 2 ? 10 : 0)});
    painter.fillPolygon(cloth, solid(Colour::hex(0xf2ece0)));
    // The row's parity moves the squares by 12: y 486 gives 40 and no shift, y 498 gives 41 and a
    // shift.
    for (float y = ChaletBackground::kTableTop + 8; y < 540; y += 12)
        for (float x = 398 + (static_cast<int>(y) / 12 % 2) * 12; x < 822; x += 24)
            painter.fillRoundedRect({x, y, 12, 12}, 0, solid(Colour::hex(0xc03a30, 0.75f)));
    painter.fillRoundedRect({396, ChaletBackground::kTableTop, 428, 8}, 3, solid(Colour::hex(0xf6f0e4)));
}

}  // namespace

RgbaImage ChaletBackground::paint() {
    RgbaImage image(kWidth, kHeight);
    ShapePainter painter(image);
    Lcg random(0xc4a1e7u);
    logWall(painter, random);
    painter.fillRoundedRect({-10, 0, kWidth + 20.0f, 36}, 0,
                            verticalGradient(Colour::hex(0x3a2410), Colour::hex(0x5a3818), 0, 36));
    painter.softRoundedRect({-10, 30, kWidth + 20.0f, 12}, 0, 10, Colour::hex(0x000000, 0.35f));
    window(image, painter, random);
    fireplace(painter, random);
    shelves(painter);
    floorAndTable(painter, random);
    // Light from the window falling across the room.
    PainterlyFinish::lightShaft(image, {{420, 70}, {640, 70}, {900, 600}, {380, 600}}, Colour::hex(0xfff0c8, 0.14f));
    PainterlyFinish::whole(image, 0xc4a1e7u);
    return image;
}
