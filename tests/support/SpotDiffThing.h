// The things of a spot-the-difference level as its document places them on the left picture,
// each with a point on its paint to click, and the script steps that find the chosen ones.
#pragma once
#include <string>
#include <vector>

#include "RouteScript.h"

struct SpotDiffThing {
    std::string id;
    int clickX = 0, clickY = 0;  // in the screen, on the left picture
};

// The things of the level ("spot_souk.std"), in the document's order.
std::vector<SpotDiffThing> spotDiffThings(const std::string &level);
// From the script's last wait on, `frames` frames apart: a click on each difference of the save's
// spot-the-difference state (the captions "obj_lantern:left,0" of its "std<scene>" container)
// that is not found yet. The last wait is then the frame after the last click.
void findDifferences(RouteScript &route, const std::vector<SpotDiffThing> &things,
                     const std::vector<std::string> &state, int frames = 20);
