#include "minigameWriter.h"

#include "blockPuzzleArt.h"
#include "fallingTileArt.h"
#include "makeFolder.h"
#include "midwayArt.h"
#include "miniGameDoorsArt.h"
#include "painterlyFinish.h"
#include "sceneCatalogue.h"
#include "sceneWriter.h"
#include "shapePainter.h"
#include "simonArt.h"
#include "wordSearchArt.h"

#include <algorithm>
#include <filesystem>

namespace {

struct Size {
    int w, h;
};
// The tile sizes of the demo levels: 2 x 3 and 3 x 4 swap grids of the 600 x 450 picture,
// the 150 and 75 pixel turning tiles.
constexpr Size kTileSizes[] = {{200, 225}, {150, 150}, {75, 75}};
constexpr int kMaskSides[] = {150, 75};
// The frames stand this far outside the tile on every side.
constexpr int kFrameMargin = 3;

// A box filter from the whole picture down to the size: each target pixel averages the source
// pixels that fall into it, so the scene's fine detail stays readable.
RgbaImage shrink(const RgbaImage &source, int width, int height) {
    RgbaImage target(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int x0 = x * source.width() / width, x1 = std::max(x0 + 1, (x + 1) * source.width() / width);
            const int y0 = y * source.height() / height, y1 = std::max(y0 + 1, (y + 1) * source.height() / height);
            Colour sum{0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const Colour c = source.pixel(sx, sy);
                    sum.r += c.r;
                    sum.g += c.g;
                    sum.b += c.b;
                }
            const float n = float((x1 - x0) * (y1 - y0));
            target.setPixel(x, y, Colour{sum.r / n, sum.g / n, sum.b / n, 1});
        }
    return target;
}

// The scene as the player found it: the picture with every thing drawn in place.
RgbaImage finishedScene(const SceneDefinition &scene) {
    RgbaImage picture = SceneWriter::picture(scene);
    for (const Findable &thing : scene.things) {
        if (thing.role == Role::InteractiveEnd || thing.role == Role::Clutter) continue;
        const SceneWriter::Placed placed = SceneWriter::lit(thing, scene);
        picture.draw(placed.picture, placed.x, placed.y);
    }
    return picture;
}

// A rounded frame just outside a tile: a dark rim under a bright border.
RgbaImage frame(Size tile, const Colour &border) {
    const int w = tile.w + 2 * kFrameMargin, h = tile.h + 2 * kFrameMargin;
    RgbaImage image(w, h);
    ShapePainter paint(image);
    paint.strokeRoundedRect({0, 0, float(w), float(h)}, 6, 5, solid(Colour::hex(0x3a2410, 0.8f)));
    paint.strokeRoundedRect({0.5f, 0.5f, float(w) - 1, float(h) - 1}, 6, 3.5f, solid(border));
    return image;
}

// White where the tile shows, its corners softly rounded; transparent black elsewhere.
RgbaImage mask(int side) {
    RgbaImage image(side, side);
    ShapePainter(image).softRoundedRect({0, 0, float(side), float(side)}, float(side) / 12, 1.5f,
                                        Colour::hex(0xffffff));
    return image;
}

// A carved wooden frame around the whole puzzle, open in the middle.
RgbaImage puzzleFrame() {
    constexpr int kBorder = MinigameWriter::kFrameBorder;
    const int w = MinigameWriter::kPictureWidth + 2 * kBorder, h = MinigameWriter::kPictureHeight + 2 * kBorder;
    RgbaImage image(w, h);
    ShapePainter paint(image);
    paint.fillRoundedRect({0, 0, float(w), float(h)}, 10,
                          verticalGradient(Colour::hex(0x8a5a2c), Colour::hex(0x4e2e14), 0, float(h)));
    paint.strokeRoundedRect({3, 3, float(w) - 6, float(h) - 6}, 8, 2, solid(Colour::hex(0xe0b070, 0.7f)));
    ShapePainter(image, ShapePainter::Mode::Erase)
        .fillRoundedRect({float(kBorder), float(kBorder), float(MinigameWriter::kPictureWidth),
                          float(MinigameWriter::kPictureHeight)},
                         2, solid(Colour{}));
    PainterlyFinish::grain(image, 0, 0, 0x7a11eu);
    return image;
}

// The picture scaled down to fit the box (never up), each pixel the alpha-weighted average of
// the source pixels under it.
RgbaImage fit(const RgbaImage &source, int maxW, int maxH) {
    const float scale = std::min({1.0f, float(maxW) / float(source.width()), float(maxH) / float(source.height())});
    const int w = std::max(1, int(float(source.width()) * scale)), h = std::max(1, int(float(source.height()) * scale));
    RgbaImage target(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int x0 = x * source.width() / w, x1 = std::max(x0 + 1, (x + 1) * source.width() / w);
            const int y0 = y * source.height() / h, y1 = std::max(y0 + 1, (y + 1) * source.height() / h);
            Colour sum{0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const Colour c = source.pixel(sx, sy);
                    sum.r += c.r * c.a;
                    sum.g += c.g * c.a;
                    sum.b += c.b * c.a;
                    sum.a += c.a;
                }
            if (sum.a <= 0) continue;
            target.setPixel(x, y,
                            Colour{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / float((x1 - x0) * (y1 - y0))});
        }
    return target;
}

// A card of match two: the card's look within a transparent margin, so that cards laid side by
// side keep a gap.
constexpr int kCardWidth = 110;
constexpr int kCardHeight = 130;
constexpr int kCardMargin = 5;
constexpr Box kCardBox{kCardMargin, kCardMargin, kCardWidth - 2 * kCardMargin, kCardHeight - 2 * kCardMargin};

// A card's face: a thing of a scene on a paper of the variant's colour.
RgbaImage cardFace(const RgbaImage &thing, const Colour &paper) {
    RgbaImage card(kCardWidth, kCardHeight);
    ShapePainter paint(card);
    paint.fillRoundedRect(kCardBox, 9,
                          verticalGradient(paper, paper.mix(Colour::hex(0x000000), 0.18f), 0, kCardHeight));
    paint.strokeRoundedRect(kCardBox, 9, 3, solid(Colour::hex(0x6a4a20)));
    const RgbaImage small = fit(thing, int(kCardBox.w) - 16, int(kCardBox.h) - 16);
    card.draw(small, (kCardWidth - small.width()) / 2, (kCardHeight - small.height()) / 2);
    PainterlyFinish::grain(card, 0, 0, 0x5eedu);
    return card;
}

// The back every card shows face down: a blue ground with a golden lozenge, lighter when hovered.
RgbaImage cardBack(bool hover) {
    RgbaImage card(kCardWidth, kCardHeight);
    ShapePainter paint(card);
    const Colour top = hover ? Colour::hex(0x4a6ad0) : Colour::hex(0x25357a);
    paint.fillRoundedRect(kCardBox, 9, verticalGradient(top, top.mix(Colour::hex(0x000000), 0.35f), 0, kCardHeight));
    paint.strokeRoundedRect(kCardBox, 9, 3, solid(Colour::hex(0xe0b050)));
    paint.strokeRoundedRect({kCardBox.x + 10, kCardBox.y + 10, kCardBox.w - 20, kCardBox.h - 20}, 6, 1.5f,
                            solid(Colour::hex(0xe0b050, 0.8f)));
    paint.fillCircle({kCardWidth / 2.0f, kCardHeight / 2.0f}, 16, solid(Colour::hex(0xe8c060)));
    paint.fillCircle({kCardWidth / 2.0f, kCardHeight / 2.0f}, 9, solid(top));
    PainterlyFinish::grain(card, 0, 0, hover ? 0xbacc1u : 0xbacc0u);
    return card;
}

RgbaImage cardShadow() {
    RgbaImage card(kCardWidth, kCardHeight);
    ShapePainter(card).softRoundedRect({kCardBox.x + 3, kCardBox.y + 4, kCardBox.w, kCardBox.h}, 9, 4,
                                       Colour::hex(0x000000, 0.45f));
    return card;
}

// The cards' faces: the first eight things of each scene, each on a gold paper (the "first"
// variant and the plain card) and on a sky-blue paper (the "second" variant).
bool writeCards(const std::filesystem::path &folder) {
    constexpr size_t kThingsPerScene = 8;
    int number = 0;
    for (const SceneDefinition &scene : SceneCatalogue::places()) {
        size_t taken = 0;
        for (const Findable &thing : scene.things) {
            if (thing.role != Role::Object || taken == kThingsPerScene) continue;
            ++taken;
            ++number;
            const RgbaImage picture = SceneWriter::place(thing, scene.seed).picture;
            const std::string name = "card_" + std::to_string(number);
            if (!cardFace(picture, Colour::hex(0xf4e2b0)).savePng((folder / (name + ".png")).string())) return false;
            if (!cardFace(picture, Colour::hex(0xc8e4f4)).savePng((folder / (name + "b.png")).string())) return false;
        }
    }
    return cardBack(false).savePng((folder / "card_back.png").string()) &&
           cardBack(true).savePng((folder / "card_back_hover.png").string()) &&
           cardShadow().savePng((folder / "card_shadow.png").string());
}

// Match one: a small picture of each thing for the board, its tiles before and after they are
// unlocked, the sparkle played on an unlocked tile (four frames of 100 x 100), the no-match
// cross and the wildcard star.
constexpr int kMatchOneItems = 20;
constexpr int kMatchOneTile = 60;
constexpr int kMatchOneItem = 52;

RgbaImage matchOneTile(bool unlocked) {
    RgbaImage tile(kMatchOneTile, kMatchOneTile);
    ShapePainter paint(tile);
    const Colour top = unlocked ? Colour::hex(0xf4e2b0) : Colour::hex(0x6a4a2a);
    paint.fillRoundedRect({2, 2, kMatchOneTile - 4.0f, kMatchOneTile - 4.0f}, 7,
                          verticalGradient(top, top.mix(Colour::hex(0x000000), 0.25f), 0, kMatchOneTile));
    paint.strokeRoundedRect({2, 2, kMatchOneTile - 4.0f, kMatchOneTile - 4.0f}, 7, 2.5f,
                            solid(unlocked ? Colour::hex(0xe0b050) : Colour::hex(0x3a2410)));
    PainterlyFinish::grain(tile, 0, 0, unlocked ? 0x71u : 0x70u);
    return tile;
}

RgbaImage sparkle() {
    RgbaImage sheet(400, 100);
    for (int frame = 0; frame < 4; ++frame) {
        ShapePainter paint(sheet);
        const float radius = 14.0f + 10.0f * float(frame);
        paint.softCircle({100.0f * float(frame) + 50, 50}, radius, 6,
                         Colour::hex(0xfff0a0, 0.9f - 0.2f * float(frame)));
    }
    return sheet;
}

RgbaImage noMatch() {
    RgbaImage cross(kMatchOneTile, kMatchOneTile);
    ShapePainter paint(cross);
    paint.softCircle({30, 30}, 26, 2, Colour::hex(0xc8281c, 0.85f));
    paint.fillRoundedRect({14, 27, 32, 6}, 3, solid(Colour::hex(0xffffff)));
    return cross;
}

RgbaImage wildcardStar() {
    RgbaImage star(kMatchOneItem, kMatchOneItem);
    ShapePainter paint(star);
    paint.softCircle({26, 26}, 22, 3, Colour::hex(0xffe070));
    paint.softCircle({26, 26}, 12, 3, Colour::hex(0xfff8d0));
    return star;
}

bool writeMatchOne(const std::filesystem::path &folder) {
    int number = 0;
    for (const SceneDefinition &scene : SceneCatalogue::places())
        for (const Findable &thing : scene.things) {
            if (thing.role != Role::Object || number == kMatchOneItems) continue;
            ++number;
            const RgbaImage picture = fit(SceneWriter::place(thing, scene.seed).picture, kMatchOneItem, kMatchOneItem);
            RgbaImage item(kMatchOneItem, kMatchOneItem);
            item.draw(picture, (kMatchOneItem - picture.width()) / 2, (kMatchOneItem - picture.height()) / 2);
            if (!item.savePng((folder / ("m1_item_" + std::to_string(number) + ".png")).string())) return false;
        }
    return matchOneTile(false).savePng((folder / "m1_tile.png").string()) &&
           matchOneTile(true).savePng((folder / "m1_tile_unlocked.png").string()) &&
           sparkle().savePng((folder / "m1_sparkle.png").string()) &&
           noMatch().savePng((folder / "m1_nomatch.png").string()) &&
           wildcardStar().savePng((folder / "m1_wildcard.png").string());
}

std::string sizeName(Size size) { return std::to_string(size.w) + "x" + std::to_string(size.h); }

}  // namespace

bool MinigameWriter::write(const std::string &artFolder) {
    const std::filesystem::path folder = std::filesystem::path(artFolder) / "minigame";
    if (!makeFolder(folder)) return false;
    for (const SceneDefinition &scene : SceneCatalogue::all()) {
        const RgbaImage whole = finishedScene(scene);
        if (!shrink(whole, kPictureWidth, kPictureHeight)
                 .savePng((folder / ("minigame_" + scene.id + ".png")).string()))
            return false;
        if (!shrink(whole, kThumbWidth, kThumbHeight)
                 .savePng((folder / ("minigame_thumb_" + scene.id + ".png")).string()))
            return false;
    }
    for (Size size : kTileSizes) {
        if (!frame(size, Colour::hex(0xffe9a0, 0.9f))
                 .savePng((folder / ("tile_select_" + sizeName(size) + ".png")).string()))
            return false;
        if (!frame(size, Colour::hex(0x60e0ff))
                 .savePng((folder / ("tile_selected_" + sizeName(size) + ".png")).string()))
            return false;
    }
    for (int side : kMaskSides)
        if (!mask(side).savePng((folder / ("tile_mask_" + std::to_string(side) + ".png")).string())) return false;
    return puzzleFrame().savePng((folder / "puzzle_frame.png").string()) &&
           MiniGameDoorsArt::strip().savePng((folder / "doors.png").string()) && writeCards(folder) &&
           writeMatchOne(folder) && BlockPuzzleArt::write(folder.string()) && WordSearchArt::write(folder) &&
           FallingTileArt::write(folder) && SimonArt::write(folder) && MidwayArt::write(folder);
}
