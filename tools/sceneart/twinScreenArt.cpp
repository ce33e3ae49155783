/*
 * Paints the fixed pictures around the two copies of a scene: board, crosshairs, door rails and
 * seam. Board and rails share woodGrain() and the brass colour, so they look like one piece of
 * wood. The board takes its window positions from TwinWriter, the same constants that place the
 * copies in the level files, so the frames follow when those change. Each method returns a new
 * image, and TwinWriter::writeScreen saves them.
 */
#include "twinScreenArt.h"

#include "painterlyFinish.h"
#include "shapePainter.h"
#include "twinWriter.h"

#include <cmath>
#include <utility>

namespace {

const Colour kWoodDark = Colour::hex(0x4a2a14);
const Colour kWoodLight = Colour::hex(0x8a5a30);
const Colour kBrass = Colour::hex(0xe0b050);
const Colour kShadow = Colour::hex(0x1a0c04, 0.6f);

// Streaks of a plank's grain across the width.
Paint woodGrain(float top, float bottom) {
    return [top, bottom](float x, float y) {
        // The outer sine makes streaks down the height, and the inner one shifts them by up to 3
        // radians along x so that they wave. The result lies between 0 and 1, so the light wood's
        // share runs from 0.35 to 0.75.
        const float streak = 0.5f + 0.5f * std::sin(y * 0.35f + std::sin(x * 0.013f) * 3.0f);
        return kWoodDark.mix(kWoodLight, 0.35f + 0.4f * streak).mix(kWoodDark, (y - top) / (bottom - top) * 0.3f);
    };
}

}  // namespace

RgbaImage TwinScreenArt::board() {
    RgbaImage image(1024, 768);
    ShapePainter painter(image);
    painter.fillRoundedRect({0, 0, 1024, 768}, 0, woodGrain(0, 768));
    for (int x : {TwinWriter::kLeftX, TwinWriter::kRightX}) {
        const Box window{float(x), float(TwinWriter::kTop), float(TwinWriter::kWidth), float(TwinWriter::kHeight)};
        // The shadow reaches 6 left and 8 right, 4 up and 10 down, so it falls to the lower right.
        // The brass frame is drawn over it.
        painter.softRoundedRect({window.x - 6, window.y - 4, window.w + 14, window.h + 14}, 8, 6, kShadow);
        painter.strokeRoundedRect({window.x - 5, window.y - 5, window.w + 10, window.h + 10}, 6, 3, solid(kBrass));
    }
    PainterlyFinish::whole(image, 11);
    return image;
}

RgbaImage TwinScreenArt::crosshairs() {
    RgbaImage image(40, 40);
    ShapePainter painter(image);
    const Point centre{20, 20};
    painter.softCircle(centre, 15, 3, Colour::hex(0x000000, 0.35f));
    // A second painter on the same image clears the middle of the dark disc and leaves only a
    // ring. This must come before the tick marks and the red dot, which reach into the cleared
    // circle.
    ShapePainter hole(image, ShapePainter::Mode::Erase);
    hole.fillCircle(centre, 11, solid(Colour{}));
    // A corner radius of 13 on a box of 26 makes this a circle.
    painter.strokeRoundedRect({7, 7, 26, 26}, 13, 2.5f, solid(Colour::hex(0xfff4d0)));
    for (const auto &[a, b] :
         {std::pair<Point, Point>{{20, 1}, {20, 11}}, {{20, 29}, {20, 39}}, {{1, 20}, {11, 20}}, {{29, 20}, {39, 20}}})
        painter.line(a, b, 2.0f, solid(Colour::hex(0xfff4d0)));
    painter.fillCircle(centre, 1.5f, solid(Colour::hex(0xd02818)));
    return image;
}

RgbaImage TwinScreenArt::doorRail(int width, bool left) {
    RgbaImage image(width, kDoorHeight);
    ShapePainter painter(image);
    painter.fillRoundedRect({0, 0, float(width), float(kDoorHeight)}, 0, woodGrain(0, float(kDoorHeight)));
    // The bright edge is on the side facing the seam: x = 9 on a left rail 12 wide, x = 1 on a
    // right one.
    const float lit = left ? float(width) - 3 : 1;
    painter.line({lit, 2}, {lit, float(kDoorHeight) - 2}, 1.5f, solid(kBrass.withAlpha(0.8f)));
    for (float y : {40.0f, float(kDoorHeight) / 2, float(kDoorHeight) - 40})
        painter.fillCircle({float(width) / 2, y}, 2.5f, solid(kBrass));
    PainterlyFinish::grain(image, left ? 503 : 505, 35, 13);
    return image;
}

RgbaImage TwinScreenArt::doorSeam() {
    RgbaImage image(2, kDoorHeight);
    ShapePainter painter(image);
    painter.fillRoundedRect({0, 0, 2, float(kDoorHeight)}, 0, solid(Colour::hex(0xfff0c0, 0.7f)));
    return image;
}
