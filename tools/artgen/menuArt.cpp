/*
 * Paints the menu's small pictures from plain shapes and cuts the dialog frame into pieces. Every
 * picture starts as a new image with a painter on it, and shapes painted later cover earlier ones,
 * so the order of the calls is part of the drawing. The frame works differently: it is painted
 * whole once, kept, and then cut along the size constants of the class, which therefore have to
 * suit both the painting and the cutting.
 */
#include "menuArt.h"

#include "shapePainter.h"

#include <cmath>

namespace {

const Colour kInk = Colour::hex(0x3a250e);

// The whole dialog frame painted once at its smallest size; the pieces are cut from it.
RgbaImage wholeFrame() {
    // One tile between the corners is enough: 33 + 32 + 32 = 97 wide and 28 + 32 + 41 = 101 high.
    constexpr int width = MenuArt::kFrameLeft + MenuArt::kFrameTile + MenuArt::kFrameRight;
    constexpr int height = MenuArt::kFrameTop + MenuArt::kFrameTile + MenuArt::kFrameBottom;
    RgbaImage image(width, height);
    ShapePainter painter(image);
    // Straight, evenly coloured edges between the corners, so the tiled pieces join without seams.
    const Box outer{2, 2, width - 4.0f, height - 9.0f};
    // Painted first and 5 px lower than the frame, so that it shows only as a shadow around the
    // lower edge.
    painter.softRoundedRect({outer.x, outer.y + 5, outer.w, outer.h}, 18, 4, Colour::hex(0x000000, 0.4f));
    // The radius must stay smaller than the corner pieces. The box spans x 2 to 95, so its curves
    // end at 20 and resume at 77, outside the tiled columns 33 to 65; downwards they end at 20 and
    // resume at 76, outside rows 28 to 60.
    painter.fillRoundedRect(outer, 18, solid(Colour::hex(0x7a4e24)));
    // The inset of 6 px leaves the brown below visible as the frame's border.
    painter.fillRoundedRect({outer.x + 6, outer.y + 6, outer.w - 12, outer.h - 12}, 13, solid(Colour::hex(0xf3e3bd)));
    painter.strokeRoundedRect({outer.x + 11, outer.y + 11, outer.w - 22, outer.h - 22}, 9, 1.5f,
                              solid(Colour::hex(0xb8903a)));
    painter.strokeRoundedRect(outer, 18, 2, solid(Colour::hex(0x3a2410)));
    return image;
}

}  // namespace

RgbaImage MenuArt::lock() {
    RgbaImage image(40, 48);
    ShapePainter painter(image);
    // A radius of half the width makes the shackle's top a half circle; its lower end disappears
    // under the body painted next.
    painter.strokeRoundedRect({10, 3, 20, 28}, 10, 5, solid(Colour::hex(0x8d8d96)));
    painter.fillRoundedRect({4, 20, 32, 26}, 5, verticalGradient(Colour::hex(0xf2d37a), Colour::hex(0xa4741c), 20, 46));
    painter.strokeRoundedRect({4, 20, 32, 26}, 5, 1.5f, solid(kInk));
    painter.fillCircle({20, 30}, 4, solid(kInk));
    // Starts at 31, above the circle's lower edge at 34, so the keyhole has no gap.
    painter.fillRoundedRect({18.5f, 31, 3, 9}, 1, solid(kInk));
    return image;
}

RgbaImage MenuArt::genderIcon(Gender gender, int size) {
    RgbaImage image(size, size);
    ShapePainter painter(image);
    // Drawn on a 48-pixel grid, scaled to the size.
    const float k = size / 48.0f;
    // Any value other than Male and Female gets the generic green.
    const Colour colour = gender == Gender::Male     ? Colour::hex(0x3d7fc4)
                          : gender == Gender::Female ? Colour::hex(0xc4487c)
                                                     : Colour::hex(0x6f8a4a);
    const Colour face = Colour::hex(0xfff4e0);
    // The gradient runs from 2 to 46 on the grid, just the circle's top and bottom (24 - 22 and 24
    // + 22).
    painter.fillCircle({24 * k, 24 * k}, 22 * k,
                       verticalGradient(colour.mix(Colour::hex(0xffffff), 0.35f), colour, 2 * k, 46 * k));
    painter.fillCircle({24 * k, 17 * k}, 7 * k, solid(face));
    painter.fillRoundedRect({13 * k, 26 * k, 22 * k, 16 * k}, 8 * k, solid(face));
    // The rounded body is flat at the bottom only from 21 to 27 on the grid; the triangle's base
    // widens that to 16 to 32.
    if (gender == Gender::Female)
        painter.fillPolygon({{16 * k, 42 * k}, {32 * k, 42 * k}, {24 * k, 28 * k}}, solid(face));
    return image;
}

RgbaImage MenuArt::certified() {
    RgbaImage image(64, 72);
    ShapePainter painter(image);
    // The ribbons come first so that the rosette hides their upper ends.
    painter.fillPolygon({{20, 36}, {30, 40}, {22, 70}, {16, 62}, {8, 66}}, solid(Colour::hex(0x2f6bb0)));
    painter.fillPolygon({{44, 36}, {34, 40}, {42, 70}, {48, 62}, {56, 66}}, solid(Colour::hex(0x2f6bb0)));
    std::vector<Point> rosette;
    // 24 steps of 15 degrees make a full turn; switching between radius 28 and 24 gives twelve
    // points.
    for (int i = 0; i < 24; ++i) {
        const float angle = i * 0.2617994f;
        const float r = i % 2 == 0 ? 28 : 24;
        rosette.push_back({32 + r * std::cos(angle), 30 + r * std::sin(angle)});
    }
    painter.fillPolygon(rosette, verticalGradient(Colour::hex(0xffe08a), Colour::hex(0xc08a1c), 2, 58));
    painter.fillCircle({32, 30}, 16, solid(Colour::hex(0xf7f0dc)));
    painter.line({24, 30}, {30, 37}, 3, solid(Colour::hex(0x2f8a3a)));
    painter.line({30, 37}, {41, 23}, 3, solid(Colour::hex(0x2f8a3a)));
    return image;
}

RgbaImage MenuArt::glow(int width, int height) {
    RgbaImage image(width, height);
    ShapePainter painter(image);
    // The box is inset by the same distance as it fades, so the glow ends near the picture's
    // edges. For 340 x 72 that is 25.2 px, which leaves a core 21.6 px high.
    const float soft = std::min(width, height) * 0.35f;
    painter.softRoundedRect({soft, soft, width - 2 * soft, height - 2 * soft}, soft / 2, soft,
                            Colour::hex(0xffe7a0, 0.7f));
    return image;
}

RgbaImage MenuArt::minimize(bool hover) {
    RgbaImage image(32, 32);
    ShapePainter painter(image);
    const Colour face = hover ? Colour::hex(0x6aa6d0) : Colour::hex(0x3f739a);
    painter.fillCircle({16, 16}, 14, verticalGradient(face.mix(Colour::hex(0xffffff), 0.3f), face, 2, 30));
    // With a radius of half its side, this square is a circle that follows the rim of the disc.
    painter.strokeRoundedRect({2, 2, 28, 28}, 14, 1.5f, solid(Colour::hex(0x1a3248)));
    painter.strokeRoundedRect({9, 10, 14, 12}, 1.5f, 2, solid(Colour::hex(0xffffff)));
    painter.fillRoundedRect({9, 10, 14, 3.5f}, 1, solid(Colour::hex(0xffffff)));
    return image;
}

RgbaImage MenuArt::framePiece(FramePiece piece) {
    // Painted on the first call and kept for the later ones, so all the pieces come from one
    // picture and fit together.
    static const RgbaImage frame = wholeFrame();
    // The columns start at 0, 33 and 65, the rows at 0, 28 and 60.
    constexpr int middleX = kFrameLeft, rightX = kFrameLeft + kFrameTile;
    constexpr int middleY = kFrameTop, bottomY = kFrameTop + kFrameTile;
    switch (piece) {
        case FramePiece::TopLeft:
            return frame.cut(0, 0, kFrameLeft, kFrameTop);
        case FramePiece::Top:
            return frame.cut(middleX, 0, kFrameTile, kFrameTop);
        case FramePiece::TopRight:
            return frame.cut(rightX, 0, kFrameRight, kFrameTop);
        case FramePiece::Left:
            return frame.cut(0, middleY, kFrameLeft, kFrameTile);
        // Both are the same cut from the centre, returned as separate images.
        case FramePiece::Middle:
        case FramePiece::Overlay:
            return frame.cut(middleX, middleY, kFrameTile, kFrameTile);
        case FramePiece::Right:
            return frame.cut(rightX, middleY, kFrameRight, kFrameTile);
        case FramePiece::BottomLeft:
            return frame.cut(0, bottomY, kFrameLeft, kFrameBottom);
        case FramePiece::Bottom:
            return frame.cut(middleX, bottomY, kFrameTile, kFrameBottom);
        case FramePiece::BottomRight:
            return frame.cut(rightX, bottomY, kFrameRight, kFrameBottom);
    }
    // Reached only by a value outside the enumerators; it gives a single pixel so that every path
    // returns an image.
    return frame.cut(0, 0, 1, 1);
}
