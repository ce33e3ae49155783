// One thing of a hidden-object scene that is drawn as a picture of its own:
// what it is, how it is drawn and where it stands in the scene.
#pragma once
#include "objectCanvas.h"

#include <string>

using Drawing = void (*)(ObjectCanvas &, const Colour &);

// What the scene makes of the picture.
// Clutter is painted into the scene's picture, under everything; a cover into the
// scenery layer that stands in front of the things to find. Neither is findable.
enum class Role { Object, InteractiveStart, InteractiveEnd, SpecialItem1, HiddenItem, Clutter, Cover };

struct Findable {
    std::string id;  // also the picture's file name; listed objects and start items begin with "obj"
    Role role = Role::Object;
    Drawing draw = nullptr;
    Colour colour;
    Pose pose;            // in scene pixels; pose.angle in radians
    std::string name;     // what the list calls it
    std::string partner;  // a start item's end item, an end item's start item
};
