// The things of a hidden-object scene as its object table places them, each with a point on its
// paint to click, and the script steps that find them.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "FrameChecks.h"
#include "GeneratorRun.h"
#include "RouteScript.h"
#include "StageFiles.h"

struct SceneThing {
    std::string id, role;  // role: "eyespyimage" to find, "interactivestart" carried to "interactiveend"...
    int x = 0, y = 0, w = 0, h = 0;
    int clickX = 0, clickY = 0;  // in the screen: the seen pixel of its own paint nearest the picture's middle
    RgbaPixels picture;
};

// Where the player sees a scene thing's paint.
namespace SceneThingPaint {

// The scenery drawn in front of the scene's things, where it stands.
struct Scenery {
    RgbaPixels picture;
    int x = 0, y = 0;

    bool covers(int sx, int sy) const {
        const int px = sx - x, py = sy - y;
        return px >= 0 && py >= 0 && px < picture.width && py < picture.height && picture.alpha(px, py) > 0;
    }
};

// The point of the thing's paint nearest its picture's middle that the player sees: solid around,
// clear of the scenery, and of the thing's own colours rather than the picture behind it that its
// hollows carry.
inline bool visiblePaint(const SceneThing &thing, const RgbaPixels &background, const Scenery &scenery, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (thing.picture.alpha(x + dx, y + dy) != 255 || scenery.covers(thing.x + x + dx, thing.y + y + dy))
                return false;
    const std::uint8_t *own = thing.picture.at(x, y), *behind = background.at(thing.x + x, thing.y + y);
    int difference = 0;
    for (int i = 0; i < 3; ++i) difference += std::abs(int(own[i]) - int(behind[i]));
    return difference > 40;
}

inline PaintPoint visiblePaintPoint(const SceneThing &thing, const RgbaPixels &background, const Scenery &scenery) {
    PaintPoint point = paintPoint(thing.picture);
    int best = -1;
    for (int y = 1; y + 1 < thing.picture.height; ++y)
        for (int x = 1; x + 1 < thing.picture.width; ++x) {
            if (!visiblePaint(thing, background, scenery, x, y)) continue;
            const int w = thing.picture.width, h = thing.picture.height;
            const int distance = (2 * x - w) * (2 * x - w) + (2 * y - h) * (2 * y - h);
            if (best < 0 || distance < best) {
                best = distance;
                point = {x, y};
            }
        }
    return point;
}

}  // namespace SceneThingPaint

// The things of the scene ("chalet", "soukdusk"), in the table's order.
inline std::vector<SceneThing> sceneThings(const std::string &scene) {
    std::vector<SceneThing> things;
    const std::string table = "art/" + scene + "/objects.xml";
    const RgbaPixels background = loadPng(kStage + "art/" + scene + "/background.jpg");
    SceneThingPaint::Scenery scenery;
    for (const StageRow &row : tableRows(table, "scenery"))
        scenery = {loadPng(kStage + row.at("picture")), std::stoi(row.at("x")), std::stoi(row.at("y"))};
    for (const StageRow &row : tableRows(table, "object")) {
        SceneThing thing;
        thing.id = row.at("id");
        thing.role = row.at("role");
        thing.x = std::stoi(row.at("x"));
        thing.y = std::stoi(row.at("y"));
        thing.w = std::stoi(row.at("w"));
        thing.h = std::stoi(row.at("h"));
        thing.picture = loadPng(kStage + row.at("picture"));
        const PaintPoint paint = SceneThingPaint::visiblePaintPoint(thing, background, scenery);
        thing.clickX = thing.x + paint.x;
        thing.clickY = thing.y + paint.y;
        things.push_back(std::move(thing));
    }
    return things;
}

// The scene's first thing of the role; an error when it has none.
inline const SceneThing &thingOf(const std::vector<SceneThing> &things, const std::string &role) {
    const auto thing = std::find_if(things.begin(), things.end(), [&](const SceneThing &t) { return t.role == role; });
    if (thing == things.end()) throw std::invalid_argument("the scene has no thing of the role " + role);
    return *thing;
}

// Whether the frame shows the thing's paint at its click point (it is still to find).
inline bool showsThing(const RgbaPixels &frame, const SceneThing &thing) {
    return near(frame.at(thing.clickX, thing.clickY), thing.picture.at(thing.clickX - thing.x, thing.clickY - thing.y),
                6);
}

// From the script's last wait on, a few frames apart: the interactive thing carried to its
// place, then up to `count` things to find clicked in table order; the script's last wait is
// then the frame after the last click.
inline void findEverything(RouteScript &route, const std::vector<SceneThing> &things, size_t count = 1000) {
    const SceneThing &item = thingOf(things, "interactivestart"), &target = thingOf(things, "interactiveend");
    const int targetX = target.x + target.w / 2, targetY = target.y + target.h / 2;
    route.click(item.clickX, item.clickY).after(10).move(targetX, targetY).after(4).click(targetX, targetY);
    route.after(16);
    for (const SceneThing &thing : things) {
        if (thing.role != "eyespyimage") continue;
        if (count-- == 0) break;
        route.click(thing.clickX, thing.clickY).after(8);
    }
}
