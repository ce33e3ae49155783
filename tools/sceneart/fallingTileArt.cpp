/*
 * Builds each picture in memory and saves it as a PNG in the given folder, with write() as the
 * only entry point. The resting, glowing and bomb versions of a gem all go through paintGem, so a
 * change to the cut or lighting there reaches all three. Animated pictures are strips: glow and
 * power-up frames run side by side, while blast frames stack downwards. Frame counts and sizes
 * come from the class constants, so code that slices the strips has to use the same values.
 */
#include "fallingTileArt.h"

#include "painterlyFinish.h"
#include "shapePainter.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kCell = FallingTileArt::kCell;
constexpr int kGem = FallingTileArt::kGem;
constexpr float kPi = 3.14159265f;

// Ruby, emerald, sapphire, topaz and amethyst, each with its own cut.
struct Gem {
    std::uint32_t body;
    int sides;  // 0 a round cabochon
    // A fraction of a full circle added to every corner's angle. With y downwards, -0.25 puts the
    // first corner at the top, as for the triangle and pentagon, and 0.25 stands the square on a
    // corner.
    float turn;
};
constexpr Gem kGemKinds[FallingTileArt::kGems] = {
    {0xd8283c, 0, 0.0f}, {0x23a85a, 4, 0.25f}, {0x2f6ad8, 6, 0.0f}, {0xf0b428, 3, -0.25f}, {0x9a3cc8, 5, -0.25f}};

// Zero sides gives an empty list, so paintGem handles the round gem separately.
std::vector<Point> polygon(Point centre, float radius, int sides, float turn) {
    std::vector<Point> points;
    for (int i = 0; i < sides; ++i) {
        const float a = 2 * kPi * (float(i) / float(sides) + turn);
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return points;
}

// One gem into a square of the image at (x, y): a darker rim, the body lit from the top left, a
// highlight, and a glow of the given strength behind it.
void paintGem(RgbaImage &image, int x, int y, const Gem &gem, float glow) {
    ShapePainter paint(image);
    const Colour body = Colour::hex(gem.body);
    const Point centre{float(x) + kGem / 2.0f, float(y) + kGem / 2.0f};
    // Painted before the gem so that only the part around it shows; a gem at rest passes 0 and
    // gets none.
    if (glow > 0) paint.softCircle(centre, kGem / 2.0f, 6, Colour::hex(0xfff4c0, 0.55f * glow));
    const float r = kGem / 2.0f - 4;
    // A stronger glow also whitens the top of the body, from a 0.35 mix at rest to 0.65 at full
    // glow.
    const Paint lit = verticalGradient(body.mix(Colour::hex(0xffffff), 0.35f + 0.3f * glow),
                                       body.mix(Colour::hex(0x000000), 0.35f), centre.y - r, centre.y + r);
    if (gem.sides == 0) {
        paint.fillCircle(centre, r + 1.5f, solid(body.mix(Colour::hex(0x000000), 0.55f)));
        paint.fillCircle(centre, r, lit);
    } else {
        // The rim gets 2.5 here against 1.5 for the circle, because enlarging a polygon moves its
        // flat sides out by less than its corners: the triangle's sides gain only 1.25.
        paint.fillPolygon(polygon(centre, r + 2.5f, gem.sides, gem.turn),
                          solid(body.mix(Colour::hex(0x000000), 0.55f)));
        paint.fillPolygon(polygon(centre, r, gem.sides, gem.turn), lit);
        paint.fillPolygon(polygon(centre, r * 0.55f, gem.sides, gem.turn),
                          solid(body.mix(Colour::hex(0xffffff), 0.2f)));
    }
    paint.softCircle({centre.x - r * 0.35f, centre.y - r * 0.4f}, r * 0.22f, 2.5f, Colour::hex(0xffffff, 0.8f));
}

RgbaImage gemAtRest(const Gem &gem) {
    RgbaImage image(kGem, kGem);
    paintGem(image, 0, 0, gem, 0);
    return image;
}

// The glow swells and fades over the strip's frames.
RgbaImage gemGlowing(const Gem &gem) {
    RgbaImage strip(kGem * FallingTileArt::kGlowFrames, kGem);
    // Starts at 0.5, peaks at 1 in frame 4 and ends near 0.69 in frame 7. The value for frame 8
    // would equal frame 0, so the strip loops without a repeated frame.
    for (int f = 0; f < FallingTileArt::kGlowFrames; ++f)
        paintGem(strip, f * kGem, 0, gem, 0.5f + 0.5f * std::sin(kPi * float(f) / FallingTileArt::kGlowFrames));
    return strip;
}

// A bomb: the gem inside a dark iron ring with a lit fuse.
RgbaImage gemBomb(const Gem &gem) {
    RgbaImage image(kGem, kGem);
    ShapePainter paint(image);
    // Two pixels below the middle, leaving room for the fuse and spark at the top right.
    const Point centre{kGem / 2.0f, kGem / 2.0f + 2};
    paint.fillCircle(centre, kGem / 2.0f - 3, solid(Colour::hex(0x26262e)));
    paint.line({centre.x + 10, centre.y - 14}, {centre.x + 16, centre.y - 20}, 3, solid(Colour::hex(0x8a6a3a)));
    paint.softCircle({centre.x + 17, centre.y - 21}, 4, 2, Colour::hex(0xffc040));
    // paintGem works only at full gem size, so the gem is painted on its own and shrunk to 30 x
    // 30. Placed at (8, 10), its middle falls on (23, 25), the centre of the iron disc, and the
    // dark ring stays visible around it.
    RgbaImage small(kGem, kGem);
    paintGem(small, 0, 0, gem, 0);
    image.draw(small.shrunk(kGem - 16, kGem - 16), 8, 10);
    return image;
}

RgbaImage cell(bool cleared) {
    RgbaImage image(kCell, kCell);
    ShapePainter paint(image);
    const Box box{1, 1, kCell - 2.0f, kCell - 2.0f};
    // A cleared cell is a flat, partly transparent fill, without the edge line or grain of a
    // covered one.
    if (cleared) {
        paint.fillRoundedRect(box, 6, solid(Colour::hex(0xfff0c0, 0.7f)));
    } else {
        paint.fillRoundedRect(box, 6, verticalGradient(Colour::hex(0x3a3f5a), Colour::hex(0x23263a), 0, kCell));
        paint.strokeRoundedRect(box, 6, 1.5f, solid(Colour::hex(0x8a90b8, 0.8f)));
        PainterlyFinish::grain(image, 0, 0, 0xce11u);
    }
    return image;
}

RgbaImage ring(const Colour &colour) {
    RgbaImage image(kCell, kCell);
    // Strokes the outline only, so the ring can lie over a cell without painting its middle.
    ShapePainter(image).strokeRoundedRect({1, 1, kCell - 2.0f, kCell - 2.0f}, 7, 3.5f, solid(colour));
    return image;
}

// Arrows along the power-up's directions, brightening and fading over the frames.
RgbaImage powerUp(bool vertical, bool horizontal) {
    RgbaImage strip(kCell * FallingTileArt::kPowerUpFrames, kCell);
    for (int f = 0; f < FallingTileArt::kPowerUpFrames; ++f) {
        ShapePainter paint(strip);
        const float cx = float(f * kCell) + kCell / 2.0f, cy = kCell / 2.0f;
        // Alpha alternates between 0.55 on even frames and 1 on odd ones.
        const Colour c = Colour::hex(0xfff6b0, 0.55f + 0.45f * float(f % 2));
        // Grows from 20 to 23, so the tips stay inside the half cell of 25 and do not touch the
        // next frame.
        const float reach = 20 + float(f);
        if (vertical) {
            paint.fillPolygon({{cx, cy - reach}, {cx - 6, cy - reach + 8}, {cx + 6, cy - reach + 8}}, solid(c));
            paint.fillPolygon({{cx, cy + reach}, {cx - 6, cy + reach - 8}, {cx + 6, cy + reach - 8}}, solid(c));
        }
        if (horizontal) {
            paint.fillPolygon({{cx - reach, cy}, {cx - reach + 8, cy - 6}, {cx - reach + 8, cy + 6}}, solid(c));
            paint.fillPolygon({{cx + reach, cy}, {cx + reach - 8, cy - 6}, {cx + reach - 8, cy + 6}}, solid(c));
        }
    }
    return strip;
}

// A blast sweeping away from its bomb: frame f lights the cells up to f, the newest brightest.
// Frames stack down the picture; along is the sweep's direction (dx, dy) in cells.
RgbaImage blast(int dx, int dy) {
    const int length = kCell * FallingTileArt::kBlastCells;
    // Expects exactly one of dx and dy to be non-zero. A sideways frame is 450 x 50 and an upright
    // one 50 x 450.
    const int fw = dx != 0 ? length : kCell, fh = dy != 0 ? length : kCell;
    RgbaImage strip(fw, fh * FallingTileArt::kBlastFrames);
    for (int f = 0; f < FallingTileArt::kBlastFrames; ++f) {
        ShapePainter paint(strip);
        // There are 11 frames for 9 cells, so the last two light no new cell and only let the
        // trail dim.
        for (int k = 0; k <= f && k < FallingTileArt::kBlastCells; ++k) {
            // Up and left sweeps count from the far end of the frame, so their first lit cell is
            // the bottom or rightmost one, nearest the bomb.
            const int step = dx + dy > 0 ? k : FallingTileArt::kBlastCells - 1 - k;
            const float x = float(dx != 0 ? step * kCell : 0) + kCell / 2.0f;
            const float y = float(f * fh) + float(dy != 0 ? step * kCell : 0) + kCell / 2.0f;
            // A cell loses 0.15 per frame: lit at 1, it is down to 0.1 after six frames and is
            // skipped from the seventh. In the last frame cells 4 to 8 are still lit, the newest
            // at 0.7.
            const float fresh = 1.0f - 0.15f * float(f - k);
            if (fresh > 0) paint.softCircle({x, y}, 18, 8, Colour::hex(0xffd060, fresh));
        }
    }
    return strip;
}

bool save(const RgbaImage &image, const std::filesystem::path &folder, const std::string &name) {
    return image.savePng((folder / (name + ".png")).string());
}

}  // namespace

bool FallingTileArt::write(const std::filesystem::path &folder) {
    for (int k = 0; k < kGems; ++k) {
        const std::string name = "ft_gem_" + std::to_string(k);
        // The chain stops at the first failed save, and pictures already written stay in the
        // folder. The number in the name is the index into kGemKinds, so reordering that table
        // changes which gem each file shows.
        if (!save(gemAtRest(kGemKinds[k]), folder, name) || !save(gemGlowing(kGemKinds[k]), folder, name + "_glow") ||
            !save(gemBomb(kGemKinds[k]), folder, name + "_bomb"))
            return false;
    }
    // Covers 12 x 9 cells of 50 pixels with black at 0.3 alpha; the zero corner radius keeps the
    // corners square.
    RgbaImage overlay(600, 450);
    ShapePainter(overlay).fillRoundedRect({0, 0, 600, 450}, 0, solid(Colour::hex(0x000000, 0.3f)));
    // Evaluated left to right, so a failed save skips all the pictures after it and the result is
    // false.
    return save(cell(false), folder, "ft_cell") && save(cell(true), folder, "ft_cell_cleared") &&
           save(ring(Colour::hex(0xffd860)), folder, "ft_select") &&
           save(ring(Colour::hex(0xffffff, 0.8f)), folder, "ft_select_cleared") &&
           save(powerUp(true, false), folder, "ft_powerup_v") && save(powerUp(false, true), folder, "ft_powerup_h") &&
           save(powerUp(true, true), folder, "ft_powerup_vh") && save(blast(0, -1), folder, "ft_blast_up") &&
           save(blast(0, 1), folder, "ft_blast_down") && save(blast(-1, 0), folder, "ft_blast_left") &&
           save(blast(1, 0), folder, "ft_blast_right") && save(overlay, folder, "ft_overlay");
}
