/*
 * Paints keepsakes on parchment cards, cuts a band of the world map into a grid of pieces, and
 * saves both as PNG files. Every card is painted afresh at its own size, while the map is painted
 * once per scale and its pieces are cut from that picture. The folder is made first, and writing
 * stops at the first picture that fails to save, leaving the earlier ones in place. Pages and
 * pieces count from 1 and become table or grid indices inside the methods that paint them.
 */
#include "journalArt.h"

#include "chaletShapes.h"
#include "commonShapes.h"
#include "makeFolder.h"
#include "mapArt.h"
#include "objectCanvas.h"
#include "painterlyFinish.h"
#include "soukShapes.h"

#include <filesystem>

namespace {

using Drawing = void (*)(ObjectCanvas &, const Colour &);

// The table needs kClues full entries: if kClues grows alone, the missing entries get a null draw,
// which clue would then call.
struct Keepsake {
    Drawing draw;
    std::uint32_t colour;
    float angle;  // degrees
};

// The clue of each page, in page order.
const Keepsake kKeepsakes[JournalArt::kClues] = {
    {CommonShapes::key, 0xb89030, -30},       {CommonShapes::feather, 0x3a6a9a, 20},
    {ChaletShapes::pocketWatch, 0xd8b048, 0}, {SoukShapes::coin, 0xd8b040, 0},
    {SoukShapes::hourglass, 0x8a5a2a, 10},    {CommonShapes::spectacles, 0x704020, -8},
    {CommonShapes::padlock, 0x909aa4, 6},     {SoukShapes::shell, 0xf0c0a0, -12},
    {SoukShapes::chestKey, 0x9a7030, 35},     {CommonShapes::star, 0xe8c040, 0},
    {CommonShapes::ring, 0xe0b050, -6},       {SoukShapes::crescent, 0xe8d070, 15},
};

const Colour kParchmentTop = Colour::hex(0xf4e4c0);
const Colour kParchmentBottom = Colour::hex(0xd8bc88);
const Colour kInk = Colour::hex(0x5a3a1a);
const Colour kGold = Colour::hex(0xf0c040);
// The map's part that the pieces cut: its middle band, as wide as the map.
constexpr int kMapTop = 30;
constexpr float kPi = 3.14159265f;

}  // namespace

RgbaImage JournalArt::clue(int page, int size) {
    RgbaImage image(size, size);
    ShapePainter paint(image);
    const float s = float(size), edge = s / 24;
    paint.softRoundedRect({edge, edge * 1.5f, s - 2 * edge, s - 2 * edge}, edge * 2, edge, Colour::hex(0x2a1a08, 0.5f));
    const Box card{edge, edge, s - 2.5f * edge, s - 2.5f * edge};
    paint.fillRoundedRect(card, edge * 2, verticalGradient(kParchmentTop, kParchmentBottom, card.y, card.y + card.h));
    paint.strokeRoundedRect(card, edge * 2, edge / 2, solid(kInk.withAlpha(0.8f)));
    // Page 1 takes entry 0 and page 13 would wrap round to it; a page below 1 would give a
    // negative index.
    const Keepsake &keepsake = kKeepsakes[(page - 1) % kClues];
    // The pose's scale follows the card: at size 96 the edge is 4 and the card 86 wide, so the
    // scale is 86 * 0.78 / 100, about 0.67.
    ObjectCanvas canvas(
        image, Pose{{card.x + card.w / 2, card.y + card.h / 2}, card.w * 0.78f / 100, keepsake.angle * kPi / 180});
    keepsake.draw(canvas, Colour::hex(keepsake.colour));
    PainterlyFinish::grain(image, 0, 0, 0x10c0u + unsigned(page * 31 + size));
    return image;
}

// The world is shrunk whole, keeping its 4:3 shape, and cut afterwards: scale 1 gives 400 x 300,
// of which rows 30 to 269 stay.
RgbaImage JournalArt::map(int scale) {
    const int w = kPieceColumns * kPieceWidth * scale, h = kPieceRows * kPieceHeight * scale;
    return MapArt::world().shrunk(w, w * 3 / 4).cut(0, kMapTop * scale, w, h);
}

RgbaImage JournalArt::mapPiece(const RgbaImage &map, int piece, bool outlined) {
    const int w = map.width() / kPieceColumns, h = map.height() / kPieceRows;
    // Piece 7 has index 6, so column 1 of row 1: at scale 1 its cut starts at (80, 120).
    const int index = (piece - 1) % kPieces;
    RgbaImage image = map.cut(index % kPieceColumns * w, index / kPieceColumns * h, w, h);
    ShapePainter paint(image);
    const float line = float(w) / 40;
    paint.strokeRoundedRect({0, 0, float(w), float(h)}, line * 2, line, solid(kInk.withAlpha(0.6f)));
    if (outlined) paint.strokeRoundedRect({0, 0, float(w), float(h)}, line * 2, line * 3, solid(kGold));
    // The seed leaves the outline out, so the plain and the outlined picture of a piece share one
    // grain.
    PainterlyFinish::grain(image, 0, 0, 0x7a90u + unsigned(piece * 17 + w));
    return image;
}

bool JournalArt::write(const std::string &artFolder) {
    const std::filesystem::path folder = std::filesystem::path(artFolder) / "journal";
    if (!makeFolder(folder)) return false;
    const auto save = [&](const RgbaImage &image, const std::string &name) {
        return image.savePng((folder / (name + ".png")).string());
    };
    for (int page = 1; page <= kClues; ++page)
        if (!save(clue(page, kCardSize), "clue" + std::to_string(page)) ||
            !save(clue(page, kRevealSize), "reveal" + std::to_string(page)))
            return false;
    const RgbaImage onPage = map(1), large = map(2);
    for (int piece = 1; piece <= kPieces; ++piece)
        if (!save(mapPiece(onPage, piece, false), "piece" + std::to_string(piece)) ||
            !save(mapPiece(onPage, piece, true), "piece" + std::to_string(piece) + "_shown") ||
            !save(mapPiece(large, piece, false), "piece" + std::to_string(piece) + "_reveal"))
            return false;
    return true;
}
