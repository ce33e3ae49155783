/*
 * Paints the pictures that carry words, each on a new canvas of fixed size that is returned by
 * value. A ShapePainter draws into that same canvas, so a picture is a stack of layers in which
 * later calls cover earlier ones, and the order of the calls matters. Lettering goes through
 * TextPainter and is placed by its baseline and its horizontal centre; gildedText adds the shadow,
 * rim and gradient that the names share. The methods read nothing but the font paths and do not
 * depend on one another.
 */
#include "splashArt.h"

#include "lcg.h"
#include "shapePainter.h"
#include "textPainter.h"

#include <cmath>

namespace {

const Colour kGoldTop = Colour::hex(0xfff1b0);
const Colour kGoldBottom = Colour::hex(0xc8861c);
const Colour kRim = Colour::hex(0x3a1e08);

// Text in a gold gradient over a dark rim of the given thickness (and a soft shadow).
void gildedText(RgbaImage &image, const TextPainter &text, float centreX, float baseline, float rim) {
    // The gradient runs from the ascender line to the baseline, so descenders lie below its range.
    const float top = baseline - text.ascent();
    // Sixteen steps of 0.3926991 radians make one full turn. Each shadow copy is very faint, so
    // the shadow is densest where many overlap and thins out at its edge, which gives softness
    // without a blur.
    for (int i = 0; i < 16; ++i) {
        const float angle = i * 0.3926991f;
        text.drawCentred(image, centreX + rim * std::cos(angle) + 2, baseline + rim * std::sin(angle) + 3,
                         solid(Colour::hex(0x000000, 0.08f)));
    }
    // The same circle without the offset, in opaque paint: the copies merge into a band about rim
    // pixels wide around the letters.
    for (int i = 0; i < 16; ++i) {
        const float angle = i * 0.3926991f;
        text.drawCentred(image, centreX + rim * std::cos(angle), baseline + rim * std::sin(angle), solid(kRim));
    }
    // The face comes last because the rim copies also cover the inside of the letters.
    text.drawCentred(image, centreX, baseline, verticalGradient(kGoldTop, kGoldBottom, top, baseline));
}

// Builds a closed outline: out along one edge from base to tip, then back along the other. The
// angle is in radians, and since y grows downwards a negative one tilts the leaf up.
std::vector<Point> leaf(Point base, float length, float width, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    const auto at = [&](float along, float across) {
        return Point{base.x + along * c - across * s, base.y + along * s + across * c};
    };
    std::vector<Point> points;
    // The sine makes the half-width zero at both ends and full at t = 0.5, so the leaf is pointed
    // at base and tip.
    for (int i = 0; i <= 12; ++i) {
        const float t = i / 12.0f;
        points.push_back(at(t * length, width * std::sin(t * 3.1415927f)));
    }
    // Starts at 11 and stops at 1 because the tip and the base are already in the list; the
    // outline has 13 + 11 = 24 points.
    for (int i = 11; i > 0; --i) {
        const float t = i / 12.0f;
        points.push_back(at(t * length, -width * std::sin(t * 3.1415927f)));
    }
    return points;
}

}  // namespace

RgbaImage SplashArt::distributor() const {
    RgbaImage image(640, 300);
    ShapePainter painter(image);
    const Point stem{320, 170};
    painter.softCircle({320, 95}, 60, 60, Colour::hex(0xffd77a, 0.25f));
    painter.line(stem, {320, 30}, 4, solid(kGoldBottom));
    // Leaves shrink towards the top of the stem: the first pair sits at y = 150 with length 70 and
    // width 9, the last at y = 50 with length 25 and width 4.
    for (int i = 0; i < 6; ++i) {
        const float y = 150 - i * 20.0f;
        const float length = 70 - i * 9.0f;
        for (const float side : {-1.0f, 1.0f}) {
            // Both angles point upwards. Adding 0.5 to half a turn flips the sign of the cosine of
            // -0.5 but keeps its sine, so the left leaf mirrors the right one.
            const float angle = side < 0 ? 3.1415927f + 0.5f : -0.5f;
            painter.fillPolygon(leaf({320, y}, length, 9 - i, angle),
                                verticalGradient(kGoldTop, kGoldBottom, y - 40, y + 10));
        }
    }
    const TextPainter name(fonts_.bold, 56, u"Fendrill Games");
    gildedText(image, name, 320, 246, 3);
    const TextPainter motto(fonts_.regular, 20, u"casual adventures");
    motto.drawCentred(image, 320, 282, solid(Colour::hex(0xe8d8b0)));
    return image;
}

RgbaImage SplashArt::publisher() const {
    RgbaImage image(640, 240);
    ShapePainter painter(image);
    const Point light{110, 118};
    painter.softCircle(light, 30, 70, Colour::hex(0xffc95a, 0.45f));
    painter.fillRoundedRect({92, 64, 36, 10}, 3, solid(Colour::hex(0x5a3a1a)));
    painter.line({110, 64}, {110, 44}, 3, solid(Colour::hex(0x5a3a1a)));
    // The glass is translucent, so the glow painted before it still shows through, and the flame
    // goes on after it to stay bright.
    painter.fillRoundedRect({84, 74, 52, 86}, 10, solid(Colour::hex(0xfff0c0, 0.35f)));
    painter.fillCircle(light, 14,
                       verticalGradient(Colour::hex(0xffffff), Colour::hex(0xffb23a), light.y - 14, light.y + 14));
    // Uses the same box as the glass and follows it, so the frame covers the edge of the glass.
    // The box ends at y = 74 + 86 = 160, where the foot begins.
    painter.strokeRoundedRect({84, 74, 52, 86}, 10, 3, solid(Colour::hex(0x5a3a1a)));
    painter.line({110, 74}, {110, 160}, 2, solid(Colour::hex(0x5a3a1a, 0.7f)));
    painter.fillRoundedRect({88, 160, 44, 10}, 3, solid(Colour::hex(0x5a3a1a)));
    const TextPainter name(fonts_.bold, 44, u"Fendrill Games");
    // Centred on 380, not on the canvas middle of 320, because the lantern takes up the left side
    // as far as x = 136.
    gildedText(image, name, 380, 118, 2);
    const TextPainter presents(fonts_.regular, 30, u"P R E S E N T S");
    presents.drawCentred(image, 380, 168, solid(Colour::hex(0xf3e2b8)));
    return image;
}

RgbaImage SplashArt::titleLogo() const {
    RgbaImage image(900, 300);
    ShapePainter painter(image);
    // A soft dark patch behind the name, painted first so that the letters stand on it.
    painter.softRoundedRect({150, 60, 600, 150}, 70, 60, Colour::hex(0x2a1000, 0.35f));
    // Sizes are fixed pixels and nothing fits text to the canvas: a longer name needs a smaller
    // size or a wider image.
    const TextPainter name(fonts_.bold, 140, u"Quenthira");
    gildedText(image, name, 450, 180, 6);
    const TextPainter subtitle(fonts_.bold, 30, u"A Journey of Hidden Wonders");
    gildedText(image, subtitle, 450, 250, 2);
    return image;
}

RgbaImage SplashArt::smallLogo() const {
    RgbaImage image(380, 120);
    const TextPainter name(fonts_.bold, 64, u"Quenthira");
    gildedText(image, name, 190, 82, 3);
    return image;
}

RgbaImage SplashArt::board() const {
    RgbaImage image(kBoardWidth, 768);
    ShapePainter painter(image);
    // A fixed seed starts the same sequence on each run. Tones and grain draw from it in turn, so
    // one more or one fewer draw changes all the planks after it.
    Lcg random(0x5eed04u);
    const float plank = 96;
    // The dark ground shows as seams: planks are 96 apart but 94 tall, leaving 2 pixels between
    // neighbours. The right 8 pixels stay free of wood for the edge shadow.
    painter.fillRoundedRect({0, 0, kBoardWidth - 8.0f, 768}, 0, solid(Colour::hex(0x2e1a0a)));
    for (int i = 0; i * plank < 768; ++i) {
        const float y = i * plank;
        const Colour tone = Colour::hex(0x8a5a30).mix(Colour::hex(0x6e4424), random.unit());
        painter.fillRoundedRect({0, y + 1, kBoardWidth - 8.0f, plank - 2}, 6,
                                verticalGradient(tone.mix(Colour::hex(0xb07a48), 0.4f), tone, y, y + plank));
        for (int grain = 0; grain < 6; ++grain) {
            // Grain starts at least 10 pixels inside the plank and drifts by up to 4, so it does
            // not cross a seam.
            const float gy = y + random.range(10, plank - 10);
            painter.line({random.range(0, 200), gy}, {random.range(500, kBoardWidth - 20.0f), gy + random.range(-4, 4)},
                         1.2f, solid(Colour::hex(0x3d2410, 0.25f)));
        }
        for (const float x : {24.0f, kBoardWidth - 40.0f})
            painter.fillCircle({x, y + plank / 2}, 5, solid(Colour::hex(0x2e2e2e)));
    }
    // Follows the planks because it overlaps their last 6 pixels, from x = 882 to 888, and shades
    // that edge.
    painter.softRoundedRect({kBoardWidth - 14.0f, 0, 14, 768}, 4, 8, Colour::hex(0x000000, 0.45f));
    const TextPainter name(fonts_.bold, 120, u"Quenthira");
    // The light copy, 3 right and 4 down, peeps out from under the dark one like a lit lower edge,
    // which makes the letters look cut into the wood.
    name.drawCentred(image, kBoardWidth / 2.0f + 3, 424, solid(Colour::hex(0xd9a86a, 0.6f)));
    name.drawCentred(image, kBoardWidth / 2.0f, 420, solid(Colour::hex(0x2e1808, 0.85f)));
    return image;
}

RgbaImage SplashArt::linkBadge() const {
    // A postcard in a wooden frame: snowy peaks beside the dunes, the caption on its margin. It is
    // a picture, with nothing of a button's face.
    RgbaImage image(200, 72);
    ShapePainter painter(image);
    painter.fillRoundedRect({0, 0, 200, 72}, 6, solid(Colour::hex(0x6b4a22)));
    painter.fillRoundedRect({4, 4, 192, 64}, 2, verticalGradient(Colour::hex(0x7fb4dc), Colour::hex(0xf2d9a8), 4, 52));
    painter.fillPolygon({{10, 52}, {50, 14}, {90, 52}}, solid(Colour::hex(0x8a93a6)));
    // The cap shares the peak at (50, 14) with the mountain, and its side corners lie close to the
    // slopes; the lower points form the jagged snow line.
    painter.fillPolygon({{40, 24}, {50, 14}, {60, 24}, {54, 28}, {48, 23}, {43, 28}}, solid(Colour::hex(0xffffff)));
    painter.fillPolygon({{84, 54}, {140, 32}, {196, 48}, {196, 68}, {84, 68}}, solid(Colour::hex(0xd8a860)));
    // Painted after the landscape to hide the feet of the mountains and dunes, which reach below y
    // = 50.
    painter.fillRoundedRect({4, 50, 192, 18}, 0, solid(Colour::hex(0xf6ecd2)));
    const TextPainter text(fonts_.bold, 14, u"More adventures");
    text.drawCentred(image, 100, 64, solid(Colour::hex(0x3a2410)));
    return image;
}
