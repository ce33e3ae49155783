/*
 * Lists the left-hand things of a level with a screen point on their paint, and turns a save's
 * state entries into clicks on those not found yet. The ids in the state must come from the same
 * level as the things, or the script building throws.
 */
#include "SpotDiffThing.h"

#include <algorithm>
#include <stdexcept>

#include "FrameChecks.h"
#include "StageFiles.h"

std::vector<SpotDiffThing> spotDiffThings(const std::string &level) {
    std::vector<SpotDiffThing> things;
    for (const StageRow &row : tableRows(level, "qz:spotdiffobject")) {
        if (row.at("side") != "left") continue;
        const StageRow texture = elementById(level, row.at("tex"));
        const PaintPoint paint = paintPoint(loadPng(kStage + texture.at("uri")));
        things.push_back({row.at("id"), std::stoi(row.at("x")) + paint.x, std::stoi(row.at("y")) + paint.y});
    }
    return things;
}

void findDifferences(RouteScript &route, const std::vector<SpotDiffThing> &things,
                     const std::vector<std::string> &state, int frames) {
    for (const std::string &entry : state) {
        // The entry "obj_lantern:left,0" gives the id obj_lantern and is clicked; with ",1" at its
        // end it counts as found and is skipped.
        const std::string id = entry.substr(0, entry.find(':'));
        if (entry.ends_with(",1")) continue;
        const auto thing =
            std::find_if(things.begin(), things.end(), [&](const SpotDiffThing &t) { return t.id == id; });
        if (thing == things.end()) throw std::invalid_argument("the level has no thing " + id);
        route.click(thing->clickX, thing->clickY).after(frames);
    }
}
