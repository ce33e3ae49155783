// The things of a spot-the-difference level as its document places them on the left picture,
// each with a point on its paint to click, and the script steps that find the chosen ones.
#pragma once
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrameChecks.h"
#include "RouteScript.h"
#include "StageFiles.h"

struct SpotDiffThing {
    std::string id;
    int clickX = 0, clickY = 0;  // in the screen, on the left picture
};

// The things of the level ("spot_souk.std"), in the document's order.
inline std::vector<SpotDiffThing> spotDiffThings(const std::string &level) {
    std::vector<SpotDiffThing> things;
    for (const StageRow &row : tableRows(level, "qz:spotdiffobject")) {
        if (row.at("side") != "left") continue;
        const StageRow texture = elementById(level, row.at("tex"));
        const PaintPoint paint = paintPoint(loadPng(kStage + texture.at("uri")));
        things.push_back({row.at("id"), std::stoi(row.at("x")) + paint.x, std::stoi(row.at("y")) + paint.y});
    }
    return things;
}

// From the script's last wait on, `frames` frames apart: a click on each difference of the save's
// spot-the-difference state (the captions "obj_lantern:left,0" of its "std<scene>" container)
// that is not found yet. The last wait is then the frame after the last click.
inline void findDifferences(RouteScript &route, const std::vector<SpotDiffThing> &things,
                            const std::vector<std::string> &state, int frames = 20) {
    for (const std::string &entry : state) {
        const std::string id = entry.substr(0, entry.find(':'));
        if (entry.ends_with(",1")) continue;
        const auto thing =
            std::find_if(things.begin(), things.end(), [&](const SpotDiffThing &t) { return t.id == id; });
        if (thing == things.end()) throw std::invalid_argument("the level has no thing " + id);
        route.click(thing->clickX, thing->clickY).after(frames);
    }
}
