/*
 * Paints a scene's pieces and writes them out as pictures, an object table and an optional
 * preview. Each piece is drawn alone on a small canvas, cut to its paint and carried as a Placed,
 * whose position keeps it tied to the scene through lighting, shadows and saving. Clutter is
 * merged into the background, covers are gathered into one scenery layer, and the remaining things
 * each get their own file and table row. The background has to be finished first, because the
 * hollows of the things are filled from it.
 */
#include "sceneWriter.h"

#include "hudLayout.h"
#include "makeFolder.h"
#include "painterlyFinish.h"
#include "xmlTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

constexpr int kJpegQuality = 90;

// Units a drawing may reach from its centre, turned any way.
constexpr float kReach = 80;

// The soft shadow a piece casts down and to the right, the light coming from the top left.
SceneWriter::Placed shadowOf(const SceneWriter::Placed &piece) {
    // The shadow's canvas is kSoft wider on every side to hold the blurred edge, so its corner
    // moves by the offset less kSoft: 2 right and 3 down from the piece.
    constexpr int kOffsetX = 4, kOffsetY = 5, kSoft = 2;
    constexpr float kDarkness = 0.38f;
    const RgbaImage &from = piece.picture;
    const int w = from.width() + 2 * kSoft, h = from.height() + 2 * kSoft;
    SceneWriter::Placed shadow{RgbaImage(w, h), piece.x + kOffsetX - kSoft, piece.y + kOffsetY - kSoft};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A 5 by 5 box average of the piece's alpha, where places outside the picture count as
            // empty. Deep inside an opaque piece the shadow reaches the full 0.38; at the canvas
            // corner only one of 25 samples can hit, giving at most about 0.015.
            float sum = 0;
            for (int dy = -kSoft; dy <= kSoft; ++dy)
                for (int dx = -kSoft; dx <= kSoft; ++dx) {
                    const int fx = x - kSoft + dx, fy = y - kSoft + dy;
                    if (fx >= 0 && fy >= 0 && fx < from.width() && fy < from.height()) sum += from.pixel(fx, fy).a;
                }
            const float a = sum / ((2 * kSoft + 1) * (2 * kSoft + 1)) * kDarkness;
            if (a > 0) shadow.picture.setPixel(x, y, Colour::hex(0x140a04, a));
        }
    return shadow;
}

// Draws the piece with its shadow under it.
void drawWithShadow(RgbaImage &into, const SceneWriter::Placed &piece) {
    const SceneWriter::Placed shadow = shadowOf(piece);
    into.draw(shadow.picture, shadow.x, shadow.y);
    into.draw(piece.picture, piece.x, piece.y);
}

// The scenery in front of the things, cut to its paint, as the table's row "scenery".
bool writeScenery(const RgbaImage &scenery, const std::filesystem::path &folder, const std::string &base,
                  XmlTable &table) {
    // The bounds start inside out, so the first painted pixel sets all four, and right stays -1
    // when there is no paint at all.
    int left = scenery.width(), top = scenery.height(), right = -1, bottom = -1;
    for (int y = 0; y < scenery.height(); ++y)
        for (int x = 0; x < scenery.width(); ++x)
            if (scenery.pixel(x, y).a > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // A scene without covers is no failure: it simply gets no scenery picture and no row.
    if (right < 0) return true;
    const int w = right - left + 1, h = bottom - top + 1;
    if (!scenery.cut(left, top, w, h).savePng((folder / "scenery.png").string())) return false;
    table.addRow("scenery", {{"id", "scenery"},
                             {"picture", base + "scenery.png"},
                             {"x", std::to_string(left)},
                             {"y", std::to_string(top)},
                             {"w", std::to_string(w)},
                             {"h", std::to_string(h)}});
    return true;
}

}  // namespace

const char *SceneWriter::element(Role role) {
    switch (role) {
        case Role::Object:
            return "eyespyimage";
        case Role::InteractiveStart:
            return "interactivestart";
        case Role::InteractiveEnd:
            return "interactiveend";
        case Role::SpecialItem1:
            return "specialitem1";
        case Role::HiddenItem:
            return "hiddenitem";
        // Clutter and covers never become object rows of their own, since write() handles both
        // before it asks for an element name.
        case Role::Clutter:
        case Role::Cover:
            return "";
    }
    return "";
}

SceneWriter::Placed SceneWriter::place(const Findable &thing, std::uint32_t seed) {
    // Room for the drawing at any angle plus a margin of 8 pixels: a scale of 1 gives a side of
    // 168.
    const int side = static_cast<int>(std::ceil(2 * kReach * thing.pose.scale)) + 8;
    const int originX = static_cast<int>(std::floor(thing.pose.centre.x)) - side / 2;
    const int originY = static_cast<int>(std::floor(thing.pose.centre.y)) - side / 2;
    RgbaImage canvas(side, side);
    Pose local = thing.pose;
    // The origin is a whole pixel, so the fraction of the centre survives: with scale 1, a centre
    // at 300.6 gives origin 216 and a local centre of 84.6. Adding the origin to a canvas position
    // gives the scene position again.
    local.centre = {thing.pose.centre.x - originX, thing.pose.centre.y - originY};
    ObjectCanvas drawing(canvas, local);
    thing.draw(drawing, thing.colour);
    // The finish gets the scene origin as well as the canvas, and runs before the cut, while
    // canvas and origin still belong together.
    PainterlyFinish::grain(canvas, originX, originY, seed);
    PainterlyFinish::corners(canvas, originX, originY);

    int left = side, top = side, right = -1, bottom = -1;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (canvas.pixel(x, y).a > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // A thing that paints nothing comes back as the default Placed, a 1 by 1 picture at (0, 0).
    if (right < 0) return {};
    return {canvas.cut(left, top, right - left + 1, bottom - top + 1), originX + left, originY + top};
}

SceneWriter::Placed SceneWriter::lit(const Findable &thing, const SceneDefinition &scene) {
    Placed placed = place(thing, scene.seed);
    // The light depends on the scene position, so it needs the corner that place() worked out
    // after cutting.
    scene.light.apply(placed.picture, placed.x, placed.y);
    return placed;
}

RgbaImage SceneWriter::picture(const SceneDefinition &scene) {
    RgbaImage picture = scene.background();
    // Clutter is drawn with place() rather than lit(), because the light is applied to the whole
    // picture afterwards; lit pieces would take it twice. The clutter's shadows are lit along with
    // it.
    for (const Findable &thing : scene.things)
        if (thing.role == Role::Clutter) drawWithShadow(picture, place(thing, scene.seed));
    scene.light.apply(picture, 0, 0);
    return picture;
}

void SceneWriter::fillHollows(Placed &placed, const RgbaImage &picture) {
    RgbaImage &image = placed.picture;
    const int w = image.width(), h = image.height();
    // Painted means at least half opaque; fainter edge pixels do not count as a side.
    const auto painted = [&](int x, int y) { return image.pixel(x, y).a * 255 >= 127.5f; };
    // A filled pixel may close in others: fill until nothing changes.
    for (bool filled = true; filled;) {
        filled = false;
        // Each entry tells whether a painted pixel lies at that place or anywhere beyond it in the
        // named direction. Two sweeps fill them, each reusing its neighbour's answer, so a pass
        // costs time in proportion to the picture's area.
        std::vector<int> left(w * h), right(w * h), up(w * h), down(w * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                left[y * w + x] = painted(x, y) || (x > 0 && left[y * w + x - 1]);
                up[y * w + x] = painted(x, y) || (y > 0 && up[(y - 1) * w + x]);
            }
        for (int y = h - 1; y >= 0; --y)
            for (int x = w - 1; x >= 0; --x) {
                right[y * w + x] = painted(x, y) || (x + 1 < w && right[y * w + x + 1]);
                down[y * w + x] = painted(x, y) || (y + 1 < h && down[(y + 1) * w + x]);
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Colour old = image.pixel(x, y);
                const int i = y * w + x;
                // Three sides are enough, so the inside of a U is filled (left, right and below)
                // while the inner corner of an L, with two, stays open. A pixel that is itself
                // painted counts on all four sides, so half-opaque edges are made solid too.
                // Filled pixels become fully opaque and are skipped from then on, which is why the
                // loop ends.
                if (old.a >= 1 || left[i] + right[i] + up[i] + down[i] < 3) continue;
                // Where a thing sticks out past the scene's border, the nearest edge pixel of the
                // picture stands in.
                const int sx = std::clamp(placed.x + x, 0, picture.width() - 1);
                const int sy = std::clamp(placed.y + y, 0, picture.height() - 1);
                // The old colour is mixed in by its old alpha, so a partly painted pixel keeps its
                // share of the thing's colour.
                image.setPixel(x, y, picture.pixel(sx, sy).mix(old.withAlpha(1), old.a).withAlpha(1));
                filled = true;
            }
    }
}

bool SceneWriter::write(const SceneDefinition &scene, const std::string &artFolder, const std::string &prefix,
                        const std::string &previewFolder) {
    const std::filesystem::path folder = std::filesystem::path(artFolder) / scene.id;
    if (!makeFolder(folder) || (!previewFolder.empty() && !makeFolder(previewFolder))) return false;
    // Already lit, and used three times: as the saved background, as the base of the preview and
    // as the source for filling hollows. The things are lit before filling, so both sides of the
    // blend match.
    const RgbaImage background = picture(scene);
    const std::string base = prefix + scene.id + "/";
    if (!background.saveJpeg((folder / "background.jpg").string(), kJpegQuality)) return false;

    XmlTable table("scene", {{"id", scene.id},
                             {"location", scene.location},
                             {"background", base + "background.jpg"},
                             {"w", std::to_string(background.width())},
                             {"h", std::to_string(background.height())}});
    RgbaImage preview = background;
    // Covers collect here on a clear layer of the scene's size, in list order, and are cut to
    // their common bounds at the end.
    RgbaImage scenery(background.width(), background.height());
    for (const Findable &thing : scene.things) {
        if (thing.role == Role::Clutter) continue;
        Placed placed = lit(thing, scene);
        // Covers leave the loop here, so they skip the panel check, the filling and the object
        // rows.
        if (thing.role == Role::Cover) {
            drawWithShadow(scenery, placed);
            continue;
        }
        const Box box{static_cast<float>(placed.x), static_cast<float>(placed.y),
                      static_cast<float>(placed.picture.width()), static_cast<float>(placed.picture.height())};
        // One thing under the panel stops the whole scene; pictures saved before it remain in the
        // folder.
        if (!HudLayout::clearOfPanel(box)) {
            std::fprintf(stderr, "sceneart: %s of %s stands under the device panel\n", thing.id.c_str(),
                         scene.id.c_str());
            return false;
        }
        // Every thing a click finds keeps paint inside its outline (a key's bow, a log's split).
        fillHollows(placed, background);
        if (!placed.picture.savePng((folder / (thing.id + ".png")).string())) return false;
        XmlTable::Attributes row{{"id", thing.id},
                                 {"role", element(thing.role)},
                                 {"picture", base + thing.id + ".png"},
                                 {"x", std::to_string(placed.x)},
                                 {"y", std::to_string(placed.y)},
                                 {"w", std::to_string(placed.picture.width())},
                                 {"h", std::to_string(placed.picture.height())},
                                 {"name", thing.name}};
        if (!thing.partner.empty()) row.emplace_back("partner", thing.partner);
        // An end item's picture is the look after the use (the fire lit, the chest open).
        if (thing.role == Role::InteractiveEnd) row.emplace_back("onactivedisplayon", "true");
        table.addRow("object", row);
        // The preview shows the scene before any use, so end items are left out of it, though
        // their pictures and rows are written.
        if (thing.role != Role::InteractiveEnd) preview.draw(placed.picture, placed.x, placed.y);
    }
    if (!writeScenery(scenery, folder, base, table)) return false;
    preview.draw(scenery, 0, 0);
    // The table is saved only after every picture it names has been written, so a failure on the
    // way does not leave a new table pointing to missing pictures.
    if (!table.save((folder / "objects.xml").string())) return false;
    if (previewFolder.empty()) return true;
    return preview.saveJpeg((std::filesystem::path(previewFolder) / (scene.id + ".jpg")).string(), kJpegQuality);
}
