#include "sceneWriter.h"

#include "hudLayout.h"
#include "makeFolder.h"
#include "painterlyFinish.h"
#include "xmlTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

constexpr int kJpegQuality = 90;

// Units a drawing may reach from its centre, turned any way.
constexpr float kReach = 80;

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
    }
    return "";
}

SceneWriter::Placed SceneWriter::place(const Findable &thing, std::uint32_t seed) {
    const int side = static_cast<int>(std::ceil(2 * kReach * thing.pose.scale)) + 8;
    const int originX = static_cast<int>(std::floor(thing.pose.centre.x)) - side / 2;
    const int originY = static_cast<int>(std::floor(thing.pose.centre.y)) - side / 2;
    RgbaImage canvas(side, side);
    Pose local = thing.pose;
    local.centre = {thing.pose.centre.x - originX, thing.pose.centre.y - originY};
    ObjectCanvas drawing(canvas, local);
    thing.draw(drawing, thing.colour);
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
    if (right < 0) return {};
    return {canvas.cut(left, top, right - left + 1, bottom - top + 1), originX + left, originY + top};
}

bool SceneWriter::write(const SceneDefinition &scene, const std::string &artFolder, const std::string &prefix,
                        const std::string &previewFolder) {
    const std::filesystem::path folder = std::filesystem::path(artFolder) / scene.id;
    if (!makeFolder(folder) || (!previewFolder.empty() && !makeFolder(previewFolder))) return false;
    const RgbaImage background = scene.background();
    const std::string base = prefix + scene.id + "/";
    if (!background.saveJpeg((folder / "background.jpg").string(), kJpegQuality)) return false;

    XmlTable table("scene", {{"id", scene.id},
                             {"location", scene.location},
                             {"background", base + "background.jpg"},
                             {"w", std::to_string(background.width())},
                             {"h", std::to_string(background.height())}});
    RgbaImage preview = background;
    for (const Findable &thing : scene.things) {
        const Placed placed = place(thing, scene.seed);
        const Box box{static_cast<float>(placed.x), static_cast<float>(placed.y),
                      static_cast<float>(placed.picture.width()), static_cast<float>(placed.picture.height())};
        if (!HudLayout::clearOfPanel(box)) {
            std::fprintf(stderr, "sceneart: %s of %s stands under the device panel\n", thing.id.c_str(),
                         scene.id.c_str());
            return false;
        }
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
        if (thing.role != Role::InteractiveEnd) preview.draw(placed.picture, placed.x, placed.y);
    }
    if (!table.save((folder / "objects.xml").string())) return false;
    if (previewFolder.empty()) return true;
    return preview.saveJpeg((std::filesystem::path(previewFolder) / (scene.id + ".jpg")).string(), kJpegQuality);
}
