/*
 * Paints three full-screen landscapes and a strip of gem animation frames. The landscapes are
 * built from back to front: a sky gradient over the whole image, then the sun or moon, then ridge
 * lines filled down to the bottom, each covering what lies under its line. The helpers return
 * functions, either a colour for a position or a height for a column, which the painter evaluates
 * while filling. Scattered details come from a generator with a fixed seed local to each
 * landscape, so adding or moving a random call shifts all the later details of that picture but
 * leaves the others alone.
 */
#include "sceneArt.h"

#include "lcg.h"
#include "shapePainter.h"

#include <algorithm>
#include <cmath>

namespace {

// The y is in picture pixels, and a list of stops must run from top to bottom.
struct Stop {
    float y;
    Colour colour;
};

// A vertical gradient through several stops, held beyond the first and last.
Paint stops(std::vector<Stop> list) {
    // The list is moved into the closure, so the paint owns its stops and can outlive this call.
    return [list = std::move(list)](float, float y) {
        // Needs at least one stop, since front() of an empty vector is undefined.
        if (y <= list.front().y) return list.front().colour;
        for (std::size_t i = 1; i < list.size(); ++i) {
            // The first stop at or below y ends the interval. y is already past the previous stop,
            // so the divisor is above zero even if two stops share a y. With stops at 0 and 420, y
            // = 210 mixes halfway.
            if (y <= list[i].y)
                return list[i - 1].colour.mix(list[i].colour, (y - list[i - 1].y) / (list[i].y - list[i - 1].y));
        }
        return list.back().colour;
    };
}

// A gentle ridge line: a base height with a few sine waves on top.
std::function<float(float)> ridge(float base, float a1, float f1, float a2, float f2, float phase) {
    // The line stays within base plus or minus a1 + a2; 560 with waves of 22 and 12 lies between
    // 526 and 594. Smaller values are higher on the screen.
    return [=](float x) { return base + a1 * std::sin(x * f1 + phase) + a2 * std::sin(x * f2 + 2.1f * phase); };
}

// A jagged mountain line: peaks of |sin|, sharpened.
std::function<float(float)> peaks(float base, float height, float period, float phase) {
    return [=](float x) {
        // 1 - wave * wave is greatest where the sine crosses zero, so the summits are there. The
        // quicker second term adds up to a quarter of the height: base 470 and height 150 give
        // lines between 282.5 and 470.
        const float wave = std::abs(std::sin(x / period + phase));
        return base - height * (1.0f - wave * wave) - 0.25f * height * std::abs(std::sin(x / (period * 0.37f) + phase));
    };
}

void fillScreen(RgbaImage &image, const Paint &paint) {
    // A line at 0 in every column puts the whole picture below it.
    ShapePainter(image).fillBelow([](float) { return 0.0f; }, paint);
}

// A pine tree of three tiers standing on (x, groundY).
void pine(ShapePainter &painter, float x, float groundY, float height, const Colour &colour) {
    const float width = height * 0.42f;
    painter.fillRoundedRect({x - height * 0.03f, groundY - height * 0.2f, height * 0.06f, height * 0.2f}, 1,
                            solid(colour));
    // The tiers start at 0, 0.25 and 0.5 of the height and are 0.45 high, so neighbours overlap
    // and the lowest ends at 0.95, over the trunk. A tree 100 high has half widths of 14, 21 and
    // 28.
    for (int tier = 0; tier < 3; ++tier) {
        const float top = groundY - height + tier * height * 0.25f;
        const float bottom = top + height * 0.45f;
        const float half = width * (0.5f + 0.25f * tier) / 1.5f;
        painter.fillPolygon({{x, top}, {x + half, bottom}, {x - half, bottom}}, solid(colour));
    }
}

// Five corners in order around the outline, 36 px wide and 37 px high around c.
std::vector<Point> gem(Point c) {
    return {{c.x - 18, c.y - 6}, {c.x - 9, c.y - 17}, {c.x + 9, c.y - 17}, {c.x + 18, c.y - 6}, {c.x, c.y + 20}};
}

std::vector<Point> sparkle(Point c, float size) {
    // Puts the four inner corners close to the centre, which makes the tips between them narrow.
    const float w = size * 0.22f;
    return {{c.x, c.y - size}, {c.x + w, c.y - w}, {c.x + size, c.y}, {c.x + w, c.y + w},
            {c.x, c.y + size}, {c.x - w, c.y + w}, {c.x - size, c.y}, {c.x - w, c.y - w}};
}

}  // namespace

RgbaImage SceneArt::duskBackground() {
    RgbaImage image(kScreenWidth, kScreenHeight);
    ShapePainter painter(image);
    fillScreen(image, stops({{0, Colour::hex(0x0d1b3d)}, {420, Colour::hex(0x5a3f78)}, {580, Colour::hex(0xf08a5d)}}));

    Lcg random(0x5eed01u);
    for (int i = 0; i < 160; ++i) {
        const float x = random.range(0, kScreenWidth);
        const float y = random.range(0, 430);
        // Stars fade towards the horizon: at y = 430 only about 17 percent of the drawn brightness
        // is left.
        const float brightness = random.range(0.35f, 0.95f) * (1.0f - y / 520.0f);
        painter.softCircle({x, y}, random.range(0.3f, 1.2f), 1.2f, Colour::hex(0xfff8e8, brightness));
    }
    const Point moon{790, 150};
    painter.softCircle(moon, 36, 70, Colour::hex(0xfff4d6, 0.18f));
    painter.fillCircle(moon, 34, verticalGradient(Colour::hex(0xfffbe8), Colour::hex(0xf1ddb0), 116, 184));
    // The offsets and radii keep all three spots within the moon's radius of 34.
    for (const auto &[dx, dy, r] : {std::tuple{-10.0f, -8.0f, 7.0f}, {12.0f, 6.0f, 5.0f}, {-4.0f, 14.0f, 4.0f}})
        painter.fillCircle({moon.x + dx, moon.y + dy}, r, solid(Colour::hex(0xc9b488, 0.25f)));

    // Farthest ridge first; the next two are lower and darker and cover its foot.
    painter.fillBelow(ridge(560, 22, 0.006f, 12, 0.017f, 0.4f), solid(Colour::hex(0x3b2f5c)));
    painter.fillBelow(ridge(625, 30, 0.0045f, 14, 0.013f, 1.7f), solid(Colour::hex(0x2a2145)));
    painter.fillBelow(ridge(695, 18, 0.008f, 9, 0.021f, 2.9f), solid(Colour::hex(0x17122b)));
    // Painted after the ridges, so these lights lie over the hills.
    for (int i = 0; i < 28; ++i) {
        const Point p{random.range(20, kScreenWidth - 20.0f), random.range(600, 750)};
        painter.softCircle(p, 1.5f, 6, Colour::hex(0xffe27a, random.range(0.3f, 0.7f)));
    }
    return image;
}

RgbaImage SceneArt::forestBackground() {
    RgbaImage image(kScreenWidth, kScreenHeight);
    ShapePainter painter(image);
    fillScreen(image, stops({{0, Colour::hex(0x7fc0dd)}, {330, Colour::hex(0xc4e4ee)}, {520, Colour::hex(0xf6ecd0)}}));
    painter.softCircle({270, 330}, 50, 160, Colour::hex(0xfff6d0, 0.55f));
    painter.fillCircle({270, 330}, 44, solid(Colour::hex(0xfffbea, 0.9f)));

    painter.fillBelow(peaks(470, 150, 95, 0.3f), solid(Colour::hex(0x9bbccb)));
    painter.fillBelow(peaks(540, 120, 70, 1.9f), solid(Colour::hex(0x6f9aa6)));
    // A haze over the mountains' feet, growing from clear at 520 to its full strength at 600,
    // where the ground painted next takes over.
    painter.fillBelow([](float) { return 520.0f; },
                      verticalGradient(Colour::hex(0xffffff, 0.0f), Colour::hex(0xffffff, 0.45f), 520, 600));

    painter.fillBelow([](float) { return 600.0f; },
                      verticalGradient(Colour::hex(0x5f8a73), Colour::hex(0x163023), 600, 768));

    Lcg random(0x5eed02u);
    const Colour rows[] = {Colour::hex(0x3f6b5a), Colour::hex(0x2a4d3f), Colour::hex(0x173328)};
    // Back to front: each row stands 60 px lower, with trees 45 px taller, wider gaps and a darker
    // colour.
    for (int row = 0; row < 3; ++row) {
        const float ground = 600.0f + row * 60.0f;
        // Starts around the left edge and runs 40 px past the right one, so that trees are cut off
        // at the sides instead of leaving a gap.
        for (float x = random.range(-20, 20); x < kScreenWidth + 40; x += random.range(38, 70) + row * 12)
            pine(painter, x, ground + random.range(0, 20), random.range(90, 150) + row * 45, rows[row]);
        // Mist goes over the farthest row only, before the nearer trees are painted. Its gradient
        // begins at 560 but the fill at 610, so it sets in already partly faded.
        if (row == 0)
            painter.fillBelow([](float) { return 610.0f; },
                              verticalGradient(Colour::hex(0xffffff, 0.35f), Colour::hex(0xffffff, 0.0f), 560, 680));
    }
    painter.fillBelow(ridge(728, 6, 0.01f, 4, 0.03f, 0.8f), solid(Colour::hex(0x10241b)));
    return image;
}

RgbaImage SceneArt::titleBackground() {
    RgbaImage image(kScreenWidth, kScreenHeight);
    ShapePainter painter(image);
    fillScreen(image, stops({{0, Colour::hex(0x23305e)},
                             {220, Colour::hex(0x8a4f7d)},
                             {430, Colour::hex(0xf3a35c)},
                             {520, Colour::hex(0xffd98a)}}));
    const Point sun{512, 500};
    painter.softCircle(sun, 80, 220, Colour::hex(0xffe6a8, 0.5f));
    // The mountain line painted later never drops below y = 500, the sun's centre, so the lower
    // half of the disc is always hidden.
    painter.fillCircle(sun, 74, verticalGradient(Colour::hex(0xfff6d8), Colour::hex(0xffc46b), sun.y - 74, sun.y + 74));

    Lcg random(0x5eed03u);
    for (int i = 0; i < 9; ++i) {
        const float y = random.range(90, 330);
        // A cloud may begin 100 px left of the picture; as it is at least 160 wide, part of it
        // still shows.
        const float x = random.range(-100, kScreenWidth);
        const float w = random.range(160, 340);
        painter.softRoundedRect({x, y, w, random.range(10, 22)}, 8, 10,
                                Colour::hex(0xffd0b0, random.range(0.15f, 0.35f)));
    }
    // Far mountains.
    painter.fillBelow(peaks(500, 130, 80, 0.9f),
                      verticalGradient(Colour::hex(0xe8d8ee), Colour::hex(0x9a7aa8), 370, 450));
    painter.fillBelow(ridge(560, 18, 0.005f, 10, 0.014f, 0.3f), solid(Colour::hex(0xc9825a)));

    // The town: walls, towers with domes, lit windows.
    const Colour wall = Colour::hex(0x6b3a3a);
    for (int i = 0; i < 12; ++i) {
        const float x = 120 + i * 66 + random.range(-12, 12);
        const float h = random.range(50, 120);
        const float w = random.range(40, 70);
        // The top depends on h but the foot is always at 605, so houses of different heights share
        // one base line.
        painter.fillRoundedRect({x, 585 - h, w, h + 20}, 2, solid(wall));
        // Houses 1, 4, 7 and 10 get a tower. It reaches 2 px into the house so that no gap shows,
        // and the circle on its top is wider than the shaft, like a dome.
        if (i % 3 == 1) {
            painter.fillRoundedRect({x + w / 2 - 9, 585 - h - 60, 18, 62}, 2, solid(wall));
            painter.fillCircle({x + w / 2, 585 - h - 60}, 12, solid(wall));
        }
        for (int window = 0; window < 3; ++window)
            if (random.unit() < 0.6f)
                painter.fillRoundedRect({x + 8 + window * 14, 585 - h + 18, 6, 10}, 3,
                                        solid(Colour::hex(0xffd36b, 0.9f)));
    }
    // Dunes in front, darker towards the viewer.
    painter.fillBelow(ridge(620, 26, 0.006f, 12, 0.016f, 1.2f),
                      verticalGradient(Colour::hex(0xe09a5a), Colour::hex(0xb8683c), 590, 700));
    // The nearest dune comes last and covers the foot of the one behind it.
    painter.fillBelow(ridge(690, 30, 0.0042f, 14, 0.011f, 2.4f),
                      verticalGradient(Colour::hex(0xa5552f), Colour::hex(0x5c2a1a), 660, 768));
    // Two palms on the left and one on the right.
    const Colour palm = Colour::hex(0x2a1410);
    for (const auto &[x, ground, height] :
         {std::tuple{90.0f, 700.0f, 230.0f}, {160.0f, 712.0f, 170.0f}, {930.0f, 706.0f, 210.0f}}) {
        // The trunk leans right by 0.18 of its height, 41 px for the tallest palm.
        const Point top{x + height * 0.18f, ground - height};
        painter.line({x, ground}, top, 9, solid(palm));
        for (int leaf = 0; leaf < 7; ++leaf) {
            // The seven leaves fan out from -2.9 to 0.4 radians. As y grows downwards, negative
            // angles point up; the extra 0.12 of the height below makes the tips droop.
            const float angle = -2.9f + leaf * 0.55f;
            const Point tip{top.x + std::cos(angle) * height * 0.45f,
                            top.y + std::sin(angle) * height * 0.22f + height * 0.12f};
            // Lies above both ends of the leaf, which bends it into an arch; the fourth corner, 9
            // px lower, gives it thickness.
            const Point middle{(top.x + tip.x) / 2, std::min(top.y, tip.y) - height * 0.06f};
            painter.fillPolygon({top, middle, tip, {middle.x, middle.y + 9}}, solid(palm));
        }
    }
    return image;
}

RgbaImage SceneArt::gemSheet() {
    RgbaImage image(kGemFrame * kGemFrames, kGemFrame);
    ShapePainter painter(image);
    // One entry for each frame. If kGemFrames grows, both arrays need new values, or the added
    // frames get a sparkle of size zero.
    const Point sparkles[kGemFrames] = {{-8, -10}, {6, -12}, {12, -4}, {-2, 4}};
    const float sizes[kGemFrames] = {7, 9, 6, 8};
    for (int frame = 0; frame < kGemFrames; ++frame) {
        const Point c{frame * kGemFrame + 32.0f, 32};
        // Quarter turns give 0.5, 1, 0.5 and 0, so the brightness runs on smoothly when the last
        // frame is followed by the first.
        const float glow = 0.5f + 0.5f * std::sin(frame * 1.5707964f);
        painter.softCircle(c, 14, 14, Colour::hex(0x7fffe0, 0.12f + 0.12f * glow));
        const std::vector<Point> outline = gem(c);
        painter.fillPolygon(outline,
                            verticalGradient(Colour::hex(0x6ff2d8), Colour::hex(0x0e6b6f), c.y - 17, c.y + 20));
        // A translucent dark layer over the part below the widest line, so the gradient still
        // shows through.
        painter.fillPolygon({{c.x - 18, c.y - 6}, {c.x + 18, c.y - 6}, {c.x, c.y + 20}},
                            solid(Colour::hex(0x0a4f55, 0.35f)));
        painter.fillPolygon({{c.x - 9, c.y - 17}, {c.x + 9, c.y - 17}, {c.x + 4, c.y - 6}, {c.x - 4, c.y - 6}},
                            solid(Colour::hex(0xffffff, 0.25f + 0.2f * glow)));
        // After the facets, so that their edges don't cover the outline.
        painter.strokePolygon(outline, 1.5f, solid(Colour::hex(0x064045)));
        painter.line({c.x - 18, c.y - 6}, {c.x + 18, c.y - 6}, 1, solid(Colour::hex(0xbafff2, 0.7f)));
        painter.fillPolygon(sparkle({c.x + sparkles[frame].x, c.y + sparkles[frame].y}, sizes[frame]),
                            solid(Colour::hex(0xffffff, 0.95f)));
    }
    return image;
}
