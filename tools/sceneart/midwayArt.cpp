/*
 * Paints the final puzzle's pictures from plain shapes and saves each as a PNG whose name begins
 * with mw_. The public method calls the painters in turn and stops at the first failure, leaving
 * the files already saved. A chess piece is a head chosen by its kind on a body that all kinds
 * share, and the emblem reuses the finished piece at half size. Later shapes cover earlier ones,
 * so the order of the paint calls is part of the picture.
 */
#include "midwayArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "painterlyFinish.h"
#include "shapePainter.h"

namespace {

// The index is the kind passed to head, piece and emblem, so the order here must match the cases
// in head or the files get the wrong names.
constexpr const char *kPieces[] = {"pawn", "rook", "knight", "bishop", "queen", "king"};

// An ellipse as a polygon of many sides.
void ellipse(ShapePainter &paint, Point centre, float rx, float ry, const Paint &colour) {
    // Each side spans 5 degrees. At the largest radius used here, 200, the straight edges stray
    // from the true curve by less than 0.2 pixel.
    constexpr int kSides = 72;
    std::vector<Point> points;
    for (int i = 0; i < kSides; ++i) {
        const float angle = 6.2831853f * float(i) / float(kSides);
        points.push_back({centre.x + rx * std::cos(angle), centre.y + ry * std::sin(angle)});
    }
    paint.fillPolygon(points, colour);
}

// The values go into the grain number, so each look gets its own.
enum class Platform { Up, Lit, Sunk };

RgbaImage platform(Platform look) {
    constexpr float kW = MidwayArt::kPlatformWidth, kH = MidwayArt::kPlatformHeight;
    RgbaImage image(MidwayArt::kPlatformWidth, MidwayArt::kPlatformHeight);
    ShapePainter paint(image);
    const Colour stone = look == Platform::Sunk ? Colour::hex(0x4a4640) : Colour::hex(0x9a9080);
    // The drum's side, then its top face.
    paint.fillRoundedRect({6, kH / 2 - 14, kW - 12, 34}, 10, solid(stone.mix(Colour::hex(0x000000), 0.45f)));
    ellipse(paint, {kW / 2, kH / 2 + 18}, kW / 2 - 6, 14, solid(stone.mix(Colour::hex(0x000000), 0.45f)));
    ellipse(paint, {kW / 2, kH / 2 - 12}, kW / 2 - 6, 20,
            verticalGradient(stone.mix(Colour::hex(0xffffff), 0.3f), stone, 6, 40));
    ellipse(paint, {kW / 2, kH / 2 - 12}, kW / 2 - 22, 12, solid(stone.mix(Colour::hex(0x000000), 0.15f)));
    // Lit uses the same stone as Up and only adds the glow on top, so the two differ in light
    // alone when they are swapped.
    if (look == Platform::Lit) {
        ellipse(paint, {kW / 2, kH / 2 - 12}, kW / 2 - 8, 18, solid(Colour::hex(0xffd860, 0.65f)));
        paint.softCircle({kW / 2, kH / 2 - 12}, 22, 18, Colour::hex(0xfff4c0, 0.9f));
    }
    PainterlyFinish::grain(image, 0, 0, 0x5a17 + int(look));
    return image;
}

// The piece's head: what tells one piece from another.
void head(ShapePainter &paint, int kind, float cx, const Paint &body) {
    switch (kind) {
        case 0:  // pawn
            paint.fillCircle({cx, 34}, 14, body);
            break;
        case 1:  // rook
            paint.fillRoundedRect({cx - 20, 18, 40, 26}, 3, body);
            // Three battlements 12 wide at steps of 14 leave gaps of 2 and end flush with the
            // block below, at cx - 20 and cx + 20.
            for (float x : {cx - 20, cx - 6, cx + 8}) paint.fillRoundedRect({x, 8, 12, 14}, 2, body);
            break;
        case 2:  // knight
            paint.fillPolygon({{cx - 16, 48},
                               {cx - 18, 22},
                               {cx - 4, 6},
                               {cx + 6, 10},
                               {cx + 22, 30},
                               {cx + 16, 36},
                               {cx + 2, 28},
                               {cx + 10, 48}},
                              body);
            break;
        case 3:  // bishop
            ellipse(paint, {cx, 30}, 13, 20, body);
            paint.fillCircle({cx, 8}, 5, body);
            break;
        case 4:  // queen
            paint.fillPolygon(
                {{cx - 20, 44}, {cx - 22, 14}, {cx - 10, 28}, {cx, 8}, {cx + 10, 28}, {cx + 22, 14}, {cx + 20, 44}},
                body);
            break;
        default:  // king
            paint.fillRoundedRect({cx - 17, 22, 34, 24}, 8, body);
            paint.fillRoundedRect({cx - 3, 2, 6, 22}, 2, body);
            paint.fillRoundedRect({cx - 10, 8, 20, 6}, 2, body);
            break;
    }
}

// The order must match the look names in MidwayArt::write, which casts its loop counter to this
// type.
enum class Piece { Drag, On, Off };

RgbaImage piece(int kind, Piece look) {
    constexpr float kW = MidwayArt::kPieceWidth, kH = MidwayArt::kPieceHeight, kCx = kW / 2;
    RgbaImage image(MidwayArt::kPieceWidth, MidwayArt::kPieceHeight);
    ShapePainter paint(image);
    Colour ivory = Colour::hex(0xf0e4c8);
    // The dulling comes before the gradient and the foot's colour are mixed from the ivory, so it
    // carries through the whole piece.
    if (look == Piece::Off) ivory = ivory.mix(Colour::hex(0x807060), 0.5f);
    // The shadow has to be painted first, under the piece. It reaches down to y 109 while the foot
    // ends at 104, so a sliver shows below.
    if (look == Piece::Drag) ellipse(paint, {kCx, kH - 8}, 34, 7, solid(Colour::hex(0x000000, 0.3f)));
    // One gradient over the full height is shared by head, collar and body, so the shading runs on
    // across their joints.
    const Paint body =
        verticalGradient(ivory.mix(Colour::hex(0xffffff), 0.3f), ivory.mix(Colour::hex(0x6a5030), 0.35f), 0, kH);
    head(paint, kind, kCx, body);
    paint.fillPolygon({{kCx - 12, 44}, {kCx + 12, 44}, {kCx + 20, 88}, {kCx - 20, 88}}, body);
    paint.fillRoundedRect({kCx - 22, 42, 44, 8}, 3, body);
    paint.fillRoundedRect({kCx - 32, 86, 64, 14}, 6, body);
    paint.fillRoundedRect({kCx - 36, 96, 72, 8}, 4, solid(ivory.mix(Colour::hex(0x3a2818), 0.5f)));
    if (look == Piece::On) paint.softCircle({kCx - 8, 40}, 12, 10, Colour::hex(0xffffff, 0.5f));
    // Three numbers are set aside for each kind, so no two pictures share one: a rook that is On
    // gets 1 * 3 + 1 = 4 added, the king that is Off 5 * 3 + 2 = 17.
    PainterlyFinish::grain(image, 0, 0, 0x7e11 + kind * 3 + int(look));
    return image;
}

RgbaImage emblem(int kind, bool gilded) {
    constexpr float kSide = MidwayArt::kEmblemSide;
    RgbaImage image(MidwayArt::kEmblemSide, MidwayArt::kEmblemSide);
    ShapePainter paint(image);
    const Colour rim = gilded ? Colour::hex(0xe8b840) : Colour::hex(0x5a5048);
    paint.fillCircle({kSide / 2, kSide / 2}, kSide / 2 - 1, solid(rim));
    paint.fillCircle({kSide / 2, kSide / 2}, kSide / 2 - 5, solid(Colour::hex(gilded ? 0x3a2410 : 0x262220)));
    // The piece at half size, on the emblem's face.
    RgbaImage small = piece(kind, gilded ? Piece::On : Piece::Off);
    // Half of 94 x 110 is 47 x 55. Shifted by (4, 1) it ends at 51 across and exactly at 56 down,
    // the emblem's side, so a taller piece would need a new offset.
    for (int y = 0; y < MidwayArt::kPieceHeight / 2; ++y)
        for (int x = 0; x < MidwayArt::kPieceWidth / 2; ++x) {
            // Takes every second pixel without averaging its neighbours.
            const Colour c = small.pixel(x * 2, y * 2);
            if (c.a <= 0) continue;
            image.blend(x + 4, y + 1, c);
        }
    return image;
}

// Frames of a gem catching the light, dark to shining.
RgbaImage gem() {
    constexpr int kSide = MidwayArt::kGemSide;
    RgbaImage image(kSide * MidwayArt::kGemFrames, kSide);
    ShapePainter paint(image);
    for (int frame = 0; frame < MidwayArt::kGemFrames; ++frame) {
        // Dividing by one less than the frame count makes the last frame fully lit: t runs 0, 0.2,
        // 0.4, 0.6, 0.8, 1.
        const float t = float(frame) / float(MidwayArt::kGemFrames - 1);
        const float cx = float(frame * kSide) + kSide / 2.0f, cy = kSide / 2.0f;
        // The gem reaches 18 to either side of the middle of its 48 pixel cell, which keeps it out
        // of the neighbouring frames.
        paint.fillPolygon({{cx, 4}, {cx + 18, cy}, {cx, kSide - 4.0f}, {cx - 18, cy}},
                          solid(Colour::hex(0x30204a).mix(Colour::hex(0x50c0ff), t)));
        paint.fillPolygon({{cx, 10}, {cx + 8, cy}, {cx, cy + 6}, {cx - 8, cy}},
                          solid(Colour::hex(0x504070).mix(Colour::hex(0xd0f4ff), t)));
        // Only the last three frames glow, with an opacity of 0.2, 0.4 and 0.6. The threshold also
        // keeps t - 0.4 above zero.
        if (t > 0.5f) paint.softCircle({cx, cy}, 10 * t, 8, Colour::hex(0xffffff, t - 0.4f));
    }
    return image;
}

RgbaImage chamber(bool open) {
    constexpr float kW = MidwayArt::kChamberWidth, kH = MidwayArt::kChamberHeight;
    RgbaImage image(MidwayArt::kChamberWidth, MidwayArt::kChamberHeight);
    ShapePainter paint(image);
    if (!open) {
        paint.fillRoundedRect({0, 0, kW, kH}, 24,
                              verticalGradient(Colour::hex(0x2a2430), Colour::hex(0x141018), 0, kH));
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 8; ++col) {
                // Odd rows shift by 35, half a block, for a masonry bond. Starting at -20 lets the
                // first block of the even rows run off the left edge, and the last block of the
                // odd rows runs off the right.
                const float x = float(col * 70 + (row % 2) * 35) - 20, y = float(row * 60);
                paint.strokeRoundedRect({x + 4, y + 4, 62, 52}, 6, 2, solid(Colour::hex(0x3e3644)));
            }
        PainterlyFinish::grain(image, 0, 0, 0xc4a3);
        return image;
    }
    // An arched doorway with warm light beyond, and the light spilling out on the floor.
    const Box arch{kW / 2 - 110, 40, 220, kH - 40};
    // The surround is 16 wider than the arch at the top and sides but ends with it at the floor:
    // 24 + 336 = 360, the full height.
    paint.fillRoundedRect({arch.x - 16, arch.y - 16, arch.w + 32, arch.h + 16}, 110, solid(Colour::hex(0x6a5a48)));
    paint.fillRoundedRect(arch, 100, verticalGradient(Colour::hex(0xfff0b0), Colour::hex(0xe8a040), arch.y, kH));
    paint.softCircle({kW / 2, kH / 2 + 20}, 90, 60, Colour::hex(0xffffff, 0.6f));
    ellipse(paint, {kW / 2, kH - 12}, 200, 14, solid(Colour::hex(0xffd080, 0.5f)));
    return image;
}

}  // namespace

// The folder must exist already; MinigameWriter::write makes it before calling this.
bool MidwayArt::write(const std::filesystem::path &folder) {
    const auto save = [&](const RgbaImage &image, const std::string &name) {
        return image.savePng((folder / ("mw_" + name + ".png")).string());
    };
    if (!save(platform(Platform::Up), "platform_up") || !save(platform(Platform::Lit), "platform_lit") ||
        !save(platform(Platform::Sunk), "platform_off"))
        return false;
    constexpr const char *kLooks[] = {"drag", "on", "off"};
    for (int kind = 0; kind < 6; ++kind) {
        const std::string name = kPieces[kind];
        for (int look = 0; look < 3; ++look)
            if (!save(piece(kind, Piece(look)), name + "_" + kLooks[look])) return false;
        if (!save(emblem(kind, false), name + "_emblem") || !save(emblem(kind, true), name + "_emblem_lit"))
            return false;
    }
    return save(gem(), "gem") && save(chamber(false), "chamber") && save(chamber(true), "opening");
}
