// The things of a hidden-object scene as its object table places them, each with a point on its
// paint to click, and the script steps that find them.
#pragma once
#include <string>
#include <vector>

#include "GeneratorRun.h"
#include "RouteScript.h"

struct SceneThing {
    std::string id, role;  // role: "eyespyimage" to find, "interactivestart" carried to "interactiveend"...
    int x = 0, y = 0, w = 0, h = 0;
    int clickX = 0, clickY = 0;  // in the screen: the seen pixel of its own paint nearest the picture's middle
    RgbaPixels picture;
};

// The things of the scene ("chalet", "soukdusk"), in the table's order.
std::vector<SceneThing> sceneThings(const std::string &scene);
// The scene's first thing of the role; an error when it has none.
const SceneThing &thingOf(const std::vector<SceneThing> &things, const std::string &role);
// Whether the frame shows the thing's paint at its click point (it is still to find).
bool showsThing(const RgbaPixels &frame, const SceneThing &thing);

// From the script's last wait on, a few frames apart: the interactive thing carried to its
// place, then up to `count` things to find clicked in table order; the script's last wait is
// then the frame after the last click.
void findEverything(RouteScript &route, const std::vector<SceneThing> &things, size_t count = 1000);
