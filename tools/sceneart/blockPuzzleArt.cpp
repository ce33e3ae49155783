/*
 * Paints each picture in memory and saves it as a PNG, with BlockPuzzleArt::write as the single
 * way in. It first walks the table of pieces, drawing one face per look and one shadow per piece
 * from the same faceBox, so that the two line up when laid over each other. Then it saves the
 * trays, the frame and the remaining pictures in one chain that stops at the first failure. The
 * helpers keep no state between calls: each builds its own image and paints from back to front, so
 * a later shape covers an earlier one.
 */
#include "blockPuzzleArt.h"

#include "painterlyFinish.h"
#include "shapePainter.h"

#include <filesystem>
#include <vector>

namespace {

constexpr int kCell = BlockPuzzleArt::kCell;
// A face leaves this much room on its top and left, and more on its right and bottom, where
// its shadow shows.
constexpr float kNear = 2;
constexpr float kFar = 6;
// The face ends 6 pixels before the image's right and bottom edges. A shadow moved by 4 therefore
// shows 4 pixels past the face and still ends 2 short of the image, so this must stay below kFar.
constexpr float kShadowOffset = 4;
// Added on each side of the grid, so the frame's image is 8 * 75 + 32 = 632 by 6 * 75 + 32 = 482
// pixels.
constexpr int kFrameBorder = 16;

// The top and bottom colours are the ends of the face's gradient; the rim is its dark outline and
// also the base tint of the stone's rivets.
struct Look {
    Colour top, bottom, rim;
};

enum class Kind { Wood, Key, Stone };

Look lookOf(Kind kind, int state) {
    // state 0 resting, 1 hovered (lighter), 2 held (darker).
    Look look;
    switch (kind) {
        case Kind::Wood:
            look = {Colour::hex(0xd9a566), Colour::hex(0x9c6430), Colour::hex(0x5a3414)};
            break;
        case Kind::Key:
            look = {Colour::hex(0xe0503a), Colour::hex(0x9a1e16), Colour::hex(0x4e0c08)};
            break;
        case Kind::Stone:
            look = {Colour::hex(0x9a9488), Colour::hex(0x5e5a52), Colour::hex(0x2e2c28)};
            break;
    }
    // Hovering lifts the top more than the bottom, while holding darkens both alike. The rim keeps
    // its colour in each state.
    if (state == 1) {
        look.top = look.top.mix(Colour::hex(0xfff4d8), 0.3f);
        look.bottom = look.bottom.mix(Colour::hex(0xfff4d8), 0.2f);
    } else if (state == 2) {
        look.top = look.top.mix(Colour::hex(0x000000), 0.18f);
        look.bottom = look.bottom.mix(Colour::hex(0x000000), 0.18f);
    }
    return look;
}

// A 150 x 75 block gets a face at (2, 2) of 142 x 67. Both face and shadow use this box, so a
// change here moves them together.
Box faceBox(int w, int h) { return {kNear, kNear, float(w) - kNear - kFar, float(h) - kNear - kFar}; }

// The key's emblem: a golden arrow pointing to the exit.
void arrow(ShapePainter &paint, const Box &face, bool hovered) {
    // On the 150 x 75 key the arrow runs from x 33.2 to 115.6, centred on y 35.5. The head takes
    // the last 22 pixels, so a face less than about 38 wide would turn the shaft inside out.
    const float cy = face.y + face.h / 2, x0 = face.x + face.w * 0.22f, x1 = face.x + face.w * 0.8f;
    const Colour gold = hovered ? Colour::hex(0xfff0a0) : Colour::hex(0xf4c850);
    paint.fillPolygon({{x0, cy - 7},
                       {x1 - 22, cy - 7},
                       {x1 - 22, cy - 17},
                       {x1, cy},
                       {x1 - 22, cy + 17},
                       {x1 - 22, cy + 7},
                       {x0, cy + 7}},
                      solid(gold));
}

// Grain along the block's length, a bevel's light edge and dark rim, and for the stone two
// rivets.
RgbaImage face(Kind kind, int w, int h, int state) {
    RgbaImage image(w, h);
    ShapePainter paint(image);
    const Look look = lookOf(kind, state);
    const Box box = faceBox(w, h);
    paint.fillRoundedRect(box, 11, verticalGradient(look.top, look.bottom, box.y, box.y + box.h));
    if (kind == Kind::Wood) {
        // The grain follows the longer side; a square block would count as running down.
        const bool across = w > h;
        // The four lines lie at one to four fifths of the short side, so none falls on an edge.
        for (int i = 1; i < 5; ++i) {
            const float t = float(i) / 5.0f;
            const Colour line = look.bottom.mix(Colour::hex(0x3a2008), 0.35f).withAlpha(0.45f);
            if (across)
                paint.line({box.x + 10, box.y + box.h * t}, {box.x + box.w - 10, box.y + box.h * t + 2}, 1.2f,
                           solid(line));
            else
                paint.line({box.x + box.w * t, box.y + 10}, {box.x + box.w * t + 2, box.y + box.h - 10}, 1.2f,
                           solid(line));
        }
    }
    if (kind == Kind::Key) arrow(paint, box, state == 1);
    if (kind == Kind::Stone)
        for (const Point rivet : {Point{box.x + 14, box.y + 14}, Point{box.x + box.w - 14, box.y + box.h - 14}})
            paint.fillCircle(rivet, 4, solid(look.rim.mix(Colour::hex(0xffffff), 0.3f)));
    // This light line starts 3 pixels in, just inside the 2.5 pixels of the rim drawn next. Its
    // radius is 11 - 3 = 8, so both corners bend around the same centre.
    paint.strokeRoundedRect({box.x + 3, box.y + 3, box.w - 6, box.h - 6}, 8, 2,
                            solid(Colour::hex(0xffffff, state == 1 ? 0.55f : 0.35f)));
    paint.strokeRoundedRect(box, 11, 2.5f, solid(look.rim));
    // The last argument depends on size and state but not on kind: a resting 150 x 75 block adds
    // 150 * 7 + 75 * 13 + 0 = 2025, for the wood and the key alike.
    PainterlyFinish::grain(image, 0, 0, 0xb10c0u + unsigned(w * 7 + h * 13 + state));
    return image;
}

RgbaImage shadow(int w, int h) {
    RgbaImage image(w, h);
    const Box box = faceBox(w, h);
    ShapePainter(image).softRoundedRect({box.x + kShadowOffset, box.y + kShadowOffset, box.w, box.h}, 11, 3,
                                        Colour::hex(0x000000, 0.45f));
    return image;
}

// The tray under a grid of the columns and rows: dark walnut with a lighter inlay in every
// cell, the key's lane toward the exit marked in gold when it has one.
RgbaImage tray(int cols, int rows, bool lane) {
    const int w = cols * kCell, h = rows * kCell;
    RgbaImage image(w, h);
    ShapePainter paint(image);
    paint.fillRoundedRect({0, 0, float(w), float(h)}, 4,
                          verticalGradient(Colour::hex(0x4a2c16), Colour::hex(0x2e1a0c), 0, float(h)));
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            // Taking 4 pixels off each side leaves an inlay of 67 x 67 and 8 pixels of the darker
            // tray between neighbours.
            const Box cell{float(col * kCell) + 4, float(row * kCell) + 4, kCell - 8.0f, kCell - 8.0f};
            paint.fillRoundedRect(cell, 6, solid(Colour::hex(0x5e3a1e)));
            paint.strokeRoundedRect(cell, 6, 1.5f, solid(Colour::hex(0x24140a, 0.8f)));
        }
    // The exit row starts at 2 * 75 = 150, so the 6-pixel band is centred on y 187.5. It is
    // painted after the cells, or their inlays would cover it.
    const float laneY = float(BlockPuzzleArt::kExitRow * kCell);
    if (lane)
        paint.fillRoundedRect({2, laneY + kCell / 2.0f - 3, float(w) - 4, 6}, 3, solid(Colour::hex(0xd8a840, 0.35f)));
    PainterlyFinish::grain(image, 0, 0, 0x7a1aeu);
    return image;
}

// The carved frame around the grid, open on the right where the key's row leaves.
RgbaImage frame() {
    const int w = BlockPuzzleArt::kCols * kCell + 2 * kFrameBorder,
              h = BlockPuzzleArt::kRows * kCell + 2 * kFrameBorder;
    RgbaImage image(w, h);
    ShapePainter paint(image);
    paint.fillRoundedRect({0, 0, float(w), float(h)}, 12,
                          verticalGradient(Colour::hex(0x9a6a34), Colour::hex(0x5a3414), 0, float(h)));
    paint.strokeRoundedRect({3, 3, float(w) - 6, float(h) - 6}, 10, 2, solid(Colour::hex(0xf0c878, 0.7f)));
    // This painter refers to the same image, so its cuts act on what has been painted up to then.
    ShapePainter erase(image, ShapePainter::Mode::Erase);
    erase.fillRoundedRect(
        {float(kFrameBorder), float(kFrameBorder), float(w - 2 * kFrameBorder), float(h - 2 * kFrameBorder)}, 2,
        solid(Colour{}));
    // With the border added, the exit row starts at 16 + 150 = 166. The cut below begins at x 614,
    // 2 pixels inside the opening that ends at 616, and runs past the image's edge at 632, so no
    // sliver of wood stays at either end.
    const float exitY = float(kFrameBorder + BlockPuzzleArt::kExitRow * kCell);
    // The gap spans y 168 to 239. The brass strips must come after it, since each reaches one
    // pixel into the gap and would lose that pixel to the cut.
    erase.fillRoundedRect({float(w - kFrameBorder - 2), exitY + 2, float(kFrameBorder + 4), kCell - 4.0f}, 2,
                          solid(Colour{}));
    // Brass edges on both sides of the exit.
    for (const float y : {exitY, exitY + kCell - 3.0f})
        paint.fillRoundedRect({float(w - kFrameBorder - 2), y, float(kFrameBorder + 2), 3}, 1,
                              solid(Colour::hex(0xf4d070)));
    PainterlyFinish::grain(image, 0, 0, 0xf4a3eu);
    return image;
}

// A golden seal with a white check mark.
RgbaImage check() {
    constexpr int kSide = 200;
    RgbaImage image(kSide, kSide);
    ShapePainter paint(image);
    paint.softCircle({100, 104}, 90, 6, Colour::hex(0x000000, 0.35f));
    paint.fillCircle({100, 100}, 88, verticalGradient(Colour::hex(0xffe070), Colour::hex(0xd08a20), 12, 188));
    // A radius of 86 is half of the side of 172, which turns the rounded rectangle into a circle.
    // The door's ring and the lamp's rim are made the same way.
    paint.strokeRoundedRect({14, 14, 172, 172}, 86, 4, solid(Colour::hex(0xfff4c0)));
    // Both strokes of the check share the point (88, 136), where their round ends close the
    // corner.
    paint.line({56, 104}, {88, 136}, 18, solid(Colour::hex(0xffffff)));
    paint.line({88, 136}, {148, 70}, 18, solid(Colour::hex(0xffffff)));
    return image;
}

// One of the final puzzle's doors: carved planks with a brass ring on the side where they meet.
RgbaImage door(bool left) {
    constexpr int kW = 512, kH = 768;
    RgbaImage image(kW, kH);
    ShapePainter paint(image);
    paint.fillRoundedRect({0, 0, kW, kH}, 0, verticalGradient(Colour::hex(0x7a4a22), Colour::hex(0x3e2210), 0, kH));
    // The position is worked out in whole numbers before the cast, which puts the seams at 85,
    // 170, 256, 341 and 426.
    for (int plank = 1; plank < 6; ++plank)
        paint.line({float(plank * kW / 6), 0}, {float(plank * kW / 6), kH}, 3, solid(Colour::hex(0x2a160a, 0.7f)));
    for (const float y : {120.0f, 648.0f})
        paint.fillRoundedRect({12, y, kW - 24.0f, 28}, 4, solid(Colour::hex(0x585048)));
    // The ring hangs 60 pixels from the meeting side, at x 452 on the left door and 60 on the
    // right, centred on half the door's height. The stud is painted after it and covers its top.
    const float ringX = left ? kW - 60.0f : 60.0f;
    paint.strokeRoundedRect({ringX - 30, 354, 60, 60}, 30, 7, solid(Colour::hex(0xe8b850)));
    paint.fillCircle({ringX, 346}, 12, solid(Colour::hex(0xc89030)));
    // Centred 1.5 pixels from the edge with a thickness of 3, the dark line fills the outermost 3
    // pixels of the meeting side.
    paint.line({left ? float(kW) - 1.5f : 1.5f, 0}, {left ? float(kW) - 1.5f : 1.5f, kH}, 3,
               solid(Colour::hex(0x1a0c04)));
    PainterlyFinish::grain(image, 0, 0, left ? 0xd0071u : 0xd0072u);
    return image;
}

// A side wing of the final puzzle, where the stage lamps stand.
RgbaImage wing() {
    constexpr int kW = 262, kH = 768;
    RgbaImage image(kW, kH);
    ShapePainter paint(image);
    paint.fillRoundedRect({0, 0, kW, kH}, 0, verticalGradient(Colour::hex(0x5a3418), Colour::hex(0x2a160a), 0, kH));
    paint.strokeRoundedRect({16, 16, kW - 32.0f, kH - 32.0f}, 12, 3, solid(Colour::hex(0xd8a850, 0.6f)));
    PainterlyFinish::grain(image, 0, 0, 0x5a1deu);
    return image;
}

// The core and the rim have the same place and size in both states, so swapping one picture for
// the other does not make the lamp jump.
RgbaImage lamp(bool lit) {
    RgbaImage image(48, 48);
    ShapePainter paint(image);
    if (lit) paint.softCircle({24, 24}, 22, 8, Colour::hex(0xfff0a0, 0.8f));
    paint.fillCircle({24, 24}, 13, solid(lit ? Colour::hex(0xffe070) : Colour::hex(0x40301c)));
    paint.strokeRoundedRect({11, 11, 26, 26}, 13, 3, solid(Colour::hex(0xb08030)));
    return image;
}

// A knight of the chess set: its gold figure, or the dark slot it leaves.
RgbaImage knight(bool figure) {
    constexpr int kW = 160, kH = 220;
    RgbaImage image(kW, kH);
    ShapePainter paint(image);
    // One outline serves both the figure and its slot, so the two keep matching when a point
    // changes. The gradient's 18 and 205 are the outline's top and bottom and have to follow it.
    const std::vector<Point> outline = {{40, 205}, {120, 205}, {112, 178}, {100, 160}, {112, 110},
                                        {104, 60}, {80, 28},   {64, 18},   {60, 40},   {30, 74},
                                        {34, 96},  {60, 92},   {70, 104},  {48, 150},  {48, 178}};
    const Paint fill = figure ? verticalGradient(Colour::hex(0xfff0a0), Colour::hex(0xb07820), 18, 205)
                              : solid(Colour::hex(0x1a120a, 0.75f));
    paint.fillPolygon(outline, fill);
    paint.strokePolygon(outline, 3, solid(figure ? Colour::hex(0x6a4410) : Colour::hex(0xb08030, 0.8f)));
    if (figure) paint.fillCircle({76, 52}, 5, solid(Colour::hex(0x3a2408)));
    return image;
}

// The glow over a key block's end cell while the block is hovered, and the green light that
// says the block is home.
RgbaImage targetGlow() {
    RgbaImage image(2 * kCell, kCell);
    ShapePainter(image).strokeRoundedRect({4, 4, 2.0f * kCell - 8, kCell - 8.0f}, 10, 5,
                                          solid(Colour::hex(0xfff0a0, 0.85f)));
    return image;
}

RgbaImage homeLight() {
    RgbaImage image(20, 20);
    ShapePainter paint(image);
    paint.softCircle({10, 10}, 9, 4, Colour::hex(0x80ff90, 0.8f));
    paint.fillCircle({10, 10}, 5, solid(Colour::hex(0xd0ffd0)));
    return image;
}

// The size is counted in cells. The name and the size in pixels together form the file name, which
// is what keeps the four wood entries apart.
struct Piece {
    const char *name;
    Kind kind;
    int cellsAcross, cellsDown;
};
constexpr Piece kPieces[] = {
    {"wood", Kind::Wood, 2, 1}, {"wood", Kind::Wood, 3, 1}, {"wood", Kind::Wood, 1, 2},
    {"wood", Kind::Wood, 1, 3}, {"key", Kind::Key, 2, 1},   {"stone", Kind::Stone, 1, 1},
};

}  // namespace

// Returns false at the first picture that cannot be saved and leaves those already saved in place,
// so a failed run can end with a partial set.
bool BlockPuzzleArt::write(const std::string &minigameFolder) {
    const std::filesystem::path folder(minigameFolder);
    // Indexed by state, so the order must match lookOf: the wood of 2 x 1 cells in state 1 becomes
    // bp_wood_150x75_over.png.
    static constexpr const char *kLooks[] = {"", "_over", "_down"};
    for (const Piece &piece : kPieces) {
        const int w = piece.cellsAcross * kCell, h = piece.cellsDown * kCell;
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        // A stone is never hovered or held.
        const int looks = piece.kind == Kind::Stone ? 1 : 3;
        for (int state = 0; state < looks; ++state)
            if (!face(piece.kind, w, h, state)
                     .savePng(
                         (folder / ("bp_" + std::string(piece.name) + "_" + size + kLooks[state] + ".png")).string()))
                return false;
        // The shadow depends on size alone. The wood and the key of 150 x 75 therefore share one
        // file, which is written once for each of them.
        if (!shadow(w, h).savePng((folder / ("bp_shadow_" + size + ".png")).string())) return false;
    }
    return tray(kCols, kRows, true).savePng((folder / "bp_tray.png").string()) &&
           tray(kFinalSide, kFinalSide, false).savePng((folder / "fp_tray.png").string()) &&
           frame().savePng((folder / "bp_frame.png").string()) && check().savePng((folder / "bp_check.png").string()) &&
           door(true).savePng((folder / "fp_door_left.png").string()) &&
           door(false).savePng((folder / "fp_door_right.png").string()) &&
           wing().savePng((folder / "fp_wing.png").string()) &&
           lamp(false).savePng((folder / "fp_lamp_off.png").string()) &&
           lamp(true).savePng((folder / "fp_lamp_on.png").string()) &&
           knight(true).savePng((folder / "fp_knight.png").string()) &&
           knight(false).savePng((folder / "fp_knight_slot.png").string()) &&
           targetGlow().savePng((folder / "fp_target.png").string()) &&
           homeLight().savePng((folder / "fp_home.png").string());
}
