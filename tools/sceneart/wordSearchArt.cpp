/*
 * Draws each picture in memory with ShapePainter and saves it as a PNG whose name carries its kind
 * and, for art that depends on the grid, the cell size. The helpers return finished images and
 * keep no state, so write() alone decides the names and the order. It walks kGrids, and every
 * size-dependent measure, such as corner radius, stroke width and board size, follows from the
 * grid's cell, columns and rows. The strike line and the parchment have fixed sizes and are made
 * once, after the grids.
 */
#include "wordSearchArt.h"

#include <string>

#include "painterlyFinish.h"
#include "shapePainter.h"

namespace {

// The six colour sets: soft painted tiles a letter reads well on.
constexpr std::uint32_t kSetColours[WordSearchArt::kColourSets] = {0xf2d9a0, 0xcfe3c0, 0xc8dcef,
                                                                   0xf0c8c0, 0xe4d4f0, 0xf4e8c8};
// A found word's cells turn golden.
constexpr std::uint32_t kFoundColour = 0xffd860;
// A stroke is this share of a cell wide.
constexpr float kStrokeShare = 0.62f;

// The order matters: write() casts 0 to 3 to this type and takes the file name part from kLooks by
// the same number.
enum class Look { Plain, Dragged, Found, FoundDragged };

// The set's colour is tinted in two steps, gold for a found cell and then white for a dragged one,
// so FoundDragged is a lighter gold. The tinted colour tops a gradient that darkens towards brown
// at the bottom.
RgbaImage cellBackground(int side, std::uint32_t colour, Look look) {
    RgbaImage image(side, side);
    ShapePainter paint(image);
    Colour top = Colour::hex(colour);
    if (look == Look::Found || look == Look::FoundDragged) top = top.mix(Colour::hex(kFoundColour), 0.65f);
    if (look == Look::Dragged || look == Look::FoundDragged) top = top.mix(Colour::hex(0xffffff), 0.45f);
    const Box box{1.5f, 1.5f, float(side) - 3, float(side) - 3};
    paint.fillRoundedRect(box, float(side) / 7,
                          verticalGradient(top, top.mix(Colour::hex(0x6a4a20), 0.22f), 0, float(side)));
    // The three other looks share one golden, thicker rim; they differ from each other by their
    // fill.
    const Colour rim = look == Look::Plain ? Colour::hex(0x7a5a30, 0.7f) : Colour::hex(0xc88a10);
    paint.strokeRoundedRect(box, float(side) / 7, look == Look::Plain ? 1.5f : 2.5f, solid(rim));
    // Mixing the look into the last argument gives the four looks of one colour different values.
    PainterlyFinish::grain(image, 0, 0, colour ^ std::uint32_t(look));
    return image;
}

// The picture is 14 pixels larger than the cell to leave room for the soft edge. The square starts
// at (8, 7), which leaves 8 pixels on the left, 6 on the right and 7 above and below, so whoever
// places it has to allow for that offset.
RgbaImage cellShadow(int side) {
    RgbaImage image(side + 14, side + 14);
    ShapePainter(image).softRoundedRect({8, 7, float(side), float(side)}, float(side) / 7, 3,
                                        Colour::hex(0x000000, 0.4f));
    return image;
}

// A square stroke segment as wide as a cell and a stroke together, its band running along the
// line between two cell centres.
RgbaImage strokeSegment(int cell, int dx, int dy) {
    // For a cell of 48 the stroke is 29.76 wide and the side 77.76, cut to a picture of 77 pixels.
    const float thickness = float(cell) * kStrokeShare, side = float(cell) + thickness;
    RgbaImage image{int(side), int(side)};
    const float h = thickness / 2;
    const Point centre{side / 2, side / 2};
    // side / 2 - h is half a cell, so the two ends lie exactly one cell apart on each axis the
    // direction uses. With a cell of 48 and direction (1, 0) they are at (14.88, 38.88) and
    // (62.88, 38.88).
    const Point from{centre.x - float(dx) * (side / 2 - h), centre.y - float(dy) * (side / 2 - h)};
    const Point to{centre.x + float(dx) * (side / 2 - h), centre.y + float(dy) * (side / 2 - h)};
    ShapePainter paint(image);
    paint.line(from, to, thickness, solid(Colour::hex(0xe08a20, 0.38f)));
    // The discs round off the ends at the cell centres, where the segments of a longer drag meet.
    paint.fillCircle(from, h, solid(Colour::hex(0xe08a20, 0.38f)));
    paint.fillCircle(to, h, solid(Colour::hex(0xe08a20, 0.38f)));
    return image;
}

RgbaImage board(const WordSearchArt::Grid &grid) {
    constexpr int kMargin = 14;
    // Both grids give a board 508 wide: 48 * 10 + 28 and 40 * 12 + 28. The heights are 508 and
    // 428.
    const int w = grid.cell * grid.columns + 2 * kMargin, h = grid.cell * grid.rows + 2 * kMargin;
    RgbaImage image(w, h);
    ShapePainter paint(image);
    paint.fillRoundedRect({0, 0, float(w), float(h)}, 12,
                          verticalGradient(Colour::hex(0x8a5a2c), Colour::hex(0x5a3618), 0, float(h)));
    paint.strokeRoundedRect({3, 3, float(w) - 6, float(h) - 6}, 10, 2, solid(Colour::hex(0xe0b070, 0.7f)));
    // The dark bed reaches 4 pixels beyond the grid, which leaves 10 of the 14 margin pixels as
    // wooden frame.
    paint.fillRoundedRect(
        {float(kMargin) - 4, float(kMargin) - 4, float(w - 2 * kMargin) + 8, float(h - 2 * kMargin) + 8}, 6,
        solid(Colour::hex(0x3a2410, 0.55f)));
    PainterlyFinish::grain(image, 0, 0, 0xb0a4du + std::uint32_t(grid.cell));
    return image;
}

RgbaImage strike() {
    RgbaImage image(190, 10);
    ShapePainter(image).line({4, 6}, {186, 4}, 4, solid(Colour::hex(0xa0281c, 0.9f)));
    return image;
}

RgbaImage parchment() {
    RgbaImage image(220, 440);
    ShapePainter paint(image);
    paint.fillRoundedRect({0, 0, 220, 440}, 14, verticalGradient(Colour::hex(0xf6ead0), Colour::hex(0xe4cfa0), 0, 440));
    paint.strokeRoundedRect({2, 2, 216, 436}, 12, 3, solid(Colour::hex(0x8a5a2c)));
    PainterlyFinish::grain(image, 0, 0, 0x9a7c4u);
    return image;
}

}  // namespace

// Stops at the first picture that cannot be saved; those already written stay in the folder.
bool WordSearchArt::write(const std::filesystem::path &folder) {
    constexpr const char *kLooks[] = {"n", "no", "l", "lo"};
    for (const Grid &grid : kGrids) {
        const std::string size = "_" + std::to_string(grid.cell);
        // Sets count from 1 in the names, so set 0 in the Dragged look at cell 48 becomes
        // "ws_no1_48.png".
        for (int set = 0; set < kColourSets; ++set)
            for (int look = 0; look < 4; ++look)
                if (!cellBackground(grid.cell, kSetColours[set], Look(look))
                         .savePng(
                             (folder / ("ws_" + std::string(kLooks[look]) + std::to_string(set + 1) + size + ".png"))
                                 .string()))
                    return false;
        // Four directions are enough, because reversing one merely swaps the two ends of the
        // segment. Y grows downwards, so (1, 1) is "se" and (-1, 1) is "sw".
        if (!cellShadow(grid.cell).savePng((folder / ("ws_shadow" + size + ".png")).string()) ||
            !strokeSegment(grid.cell, 0, 1).savePng((folder / ("ws_ns" + size + ".png")).string()) ||
            !strokeSegment(grid.cell, 1, 0).savePng((folder / ("ws_we" + size + ".png")).string()) ||
            !strokeSegment(grid.cell, 1, 1).savePng((folder / ("ws_se" + size + ".png")).string()) ||
            !strokeSegment(grid.cell, -1, 1).savePng((folder / ("ws_sw" + size + ".png")).string()) ||
            !board(grid).savePng((folder / ("ws_board" + size + ".png")).string()))
            return false;
    }
    return strike().savePng((folder / "ws_strike.png").string()) &&
           parchment().savePng((folder / "ws_parchment.png").string());
}
