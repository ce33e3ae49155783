/*
 * Turns a scene's object table into things with a click point each, then uses those points both to
 * script the clicks and to check captured frames. The pictures are loaded along with the table, so
 * a later check needs the frame and the thing alone.
 */
#include "SceneThing.h"

#include <algorithm>
#include <stdexcept>

#include "FrameChecks.h"
#include "StageFiles.h"

std::vector<SceneThing> sceneThings(const std::string &scene) {
    std::vector<SceneThing> things;
    for (const StageRow &row : tableRows("art/" + scene + "/objects.xml", "object")) {
        SceneThing thing;
        thing.id = row.at("id");
        thing.role = row.at("role");
        thing.x = std::stoi(row.at("x"));
        thing.y = std::stoi(row.at("y"));
        thing.w = std::stoi(row.at("w"));
        thing.h = std::stoi(row.at("h"));
        thing.picture = loadPng(kStage + row.at("picture"));
        const PaintPoint paint = paintPoint(thing.picture);
        // The paint point is relative to the picture, so the thing's corner is added: a thing at x
        // 100 with paint at 12 is clicked at 112.
        thing.clickX = thing.x + paint.x;
        thing.clickY = thing.y + paint.y;
        things.push_back(std::move(thing));
    }
    return things;
}

// The answer refers into the caller's vector, which must outlive it and not be changed meanwhile.
const SceneThing &thingOf(const std::vector<SceneThing> &things, const std::string &role) {
    const auto thing = std::find_if(things.begin(), things.end(), [&](const SceneThing &t) { return t.role == role; });
    if (thing == things.end()) throw std::invalid_argument("the scene has no thing of the role " + role);
    return *thing;
}

bool showsThing(const RgbaPixels &frame, const SceneThing &thing) {
    return near(frame.at(thing.clickX, thing.clickY), thing.picture.at(thing.clickX - thing.x, thing.clickY - thing.y),
                6);
}

void findEverything(RouteScript &route, const std::vector<SceneThing> &things, size_t count) {
    const SceneThing &item = thingOf(things, "interactivestart"), &target = thingOf(things, "interactiveend");
    const int targetX = target.x + target.w / 2, targetY = target.y + target.h / 2;
    route.click(item.clickX, item.clickY).after(10).move(targetX, targetY).after(4).click(targetX, targetY);
    route.after(16);
    for (const SceneThing &thing : things) {
        if (thing.role != "eyespyimage") continue;
        // The count falls for things to find only, as other roles are skipped above. With a count
        // of 2, two are clicked and the third ends the loop; a count of 0 clicks none.
        if (count-- == 0) break;
        route.click(thing.clickX, thing.clickY).after(8);
    }
}
